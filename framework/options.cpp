// The option after a call's inputs: the name-value pair 'OnError', 'error'
// (the default: a library error ends the call) or 'nan' (the failed element
// gets NaN and the call goes on). Name and value are texts of any case: a
// char row or, in MATLAB, a string scalar, read as the text inputs are.
//
// Without the option a call is checked as it always was: only inputs after
// the plug-in's own are looked at, and only to tell an option from an input
// too many. So a call is read as having the option when input N+1 is the
// text 'OnError'; and, for a plug-in that takes it, two inputs more whose
// first is a text are a name-value pair of an unknown name. Any other count
// is the input-count message, as before.
#include <memory>

#include "failure.hpp"
#include "gateway.hpp"
#include "messages.hpp"
#include "string_cursors.hpp"

namespace hyx {

namespace {

// The text of an option's name or value, held by its cursor; null when the
// input is no char row or string scalar, or its text cannot be taken (it
// is then no option, and the count decides) unless for want of memory.
std::unique_ptr<CZORConvert2Base<Text>> OptionText(const mxArray* input) {
    bool text = mxIsChar(input) && mxGetNumberOfDimensions(input) == 2 && mxGetM(input) == 1;
#if defined(MATLAB_MEX_FILE)
    text = text || (mxIsClass(input, "string") && mxGetNumberOfElements(input) == 1);
#endif
    if (!text) return nullptr;
    try {
        std::unique_ptr<CZORConvert2Base<Text>> cursor = MakeTextCursor(input);
        if (cursor->GetCount() == 1) return cursor;
    } catch (const Failure& failure) {
        if (failure.IsOutOfMemory() || failure.Id() == msg::kOutOfMemoryId) throw;
    }
    return nullptr;
}

// Whether the text is the word, ignoring the case of ASCII letters.
bool Is(Text text, const char* word) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (; *text && *word; ++text, ++word)
        if (lower(*text) != lower(*word)) return false;
    return *text == *word;
}

// Why a plug-in does not take the option, as its message says it.
const char* WhyNot(const Gateway& g) {
    switch (g.on_error) {
        case catalogue::OnError::NoErrorCheck: return "it does not check the library's error";
        case catalogue::OnError::ChangesLibrary: return "it changes the library, so it stops at the first error";
        case catalogue::OnError::ResultNotDouble:
            return g.result == Type::Long ? "its result is int32, which has no NaN" : "its result is text, which has no NaN";
        case catalogue::OnError::Taken: break;
    }
    return "";
}

}  // namespace

OnErrorMode CheckInputs(const Gateway& g, const MexCall& call) {
    const std::size_t n = g.input_count;
    const std::size_t given = call.nrhs > 0 ? static_cast<std::size_t>(call.nrhs) : 0;
    if (call.nrhs >= 0 && given == n) return OnErrorMode::Stop;
    if (given > n) {
        const auto name = OptionText(call.prhs[n]);
        if (name && Is(name->GetValue(), "OnError")) {
            if (g.on_error != catalogue::OnError::Taken) throw Failure(msg::OptionNotTaken(g.name, WhyNot(g)));
            if (given == n + 2) {
                const auto value = OptionText(call.prhs[n + 1]);
                if (value && Is(value->GetValue(), "error")) return OnErrorMode::Stop;
                if (value && Is(value->GetValue(), "nan")) return OnErrorMode::Nan;
            }
            throw Failure(msg::OptionValue(g.name));
        }
        if (name && given == n + 2 && g.on_error == catalogue::OnError::Taken)
            throw Failure(msg::OptionName(g.name, name->GetValue(), n));
    }
    throw Failure(msg::InputCount(g.name, n));
}

}  // namespace hyx
