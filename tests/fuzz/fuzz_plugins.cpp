// A libFuzzer target: random calls of random plug-ins in mexhost.
//
// Each input makes one call: the plug-in, nlhs, and inputs of every class
// MATLAB has (numeric real and complex, sparse, logical, char of any shape,
// cells holding anything or nothing, struct, function handle, string arrays
// with missing strings among them), empty and N-D, any number of them, and
// maybe one of the host's calls made to fail, by null or by an exception of
// the host's own.
//
// Sometimes the option 'OnError' follows the inputs, in its forms right and
// wrong.
//
// The oracle: the call ends in a result of the class and shape that the
// plug-in's catalogue entry and the inputs give, with no warning but the one
// of failed elements when it took 'OnError', or in one of the messages
// (with its identifier) that entry's plug-in shows, or in the host's
// refusal of a missing string,
// or in the library's text of the error it just reported, or, when a throw
// was armed, in the host's exception; the host sees no misuse; and every
// array and every mxCalloc block is released when the call and its arrays
// are gone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "expected_messages.hpp"
#include "mexhost.hpp"
#include "zorhyx6.h"
#include "zorhyx6_testing.h"

namespace {

using catalogue::Driver;
using catalogue::Entry;
using catalogue::Type;
using mexhost::Array;
using mexhost::Dims;

// The function value and the properties of a property-set plug-in.
constexpr int kAllOutputs = 1 + static_cast<int>(catalogue::kPropertyCount);

struct Loaded {
    const Entry* entry;
    std::unique_ptr<mexhost::Plugin> plugin;
};

std::vector<Loaded>& Plugins() {
    static std::vector<Loaded> plugins;
    return plugins;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz oracle: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// ---- Inputs --------------------------------------------------------------------

constexpr std::size_t kMaxElements = 48;
constexpr int kMaxDepth = 2;

Dims MakeDims(FuzzedDataProvider& in) {
    // 0 to 4 dimensions (fewer than 2 are filled up with 1), each 0 to 5,
    // shrunk until the array is small.
    Dims dims(in.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (mwSize& d : dims) d = in.ConsumeIntegralInRange<mwSize>(0, 5);
    for (;;) {
        std::size_t n = 1;
        for (mwSize d : dims) n *= d;
        if (n <= kMaxElements) return dims;
        for (mwSize& d : dims)
            if (d > 1) --d;
    }
}

// The bytes of the input as they come, for any element class: NaN,
// infinities, huge and negative values alike.
void Fill(FuzzedDataProvider& in, void* data, std::size_t bytes) {
    if (!data || bytes == 0) return;
    const std::vector<std::uint8_t> raw = in.ConsumeBytes<std::uint8_t>(bytes);
    if (!raw.empty()) std::memcpy(data, raw.data(), raw.size());
}

std::size_t Count(const mxArray* a) { return mxGetNumberOfElements(a); }

Array MakeArray(FuzzedDataProvider& in, int depth);

Array MakeText(FuzzedDataProvider& in, const Dims& dims) {
    Array a(mxCreateCharArray(dims.size(), dims.data()));
    auto* chars = static_cast<mxChar*>(mxGetData(a.get()));
    for (std::size_t i = 0; i < Count(a.get()); ++i) {
        // Mostly letters of the gases' names and blanks, sometimes any byte
        // (NUL included) or a character wider than 8 bits.
        static const char kCommon[] = "N2O2CH4Ar  ";
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: chars[i] = in.ConsumeIntegral<std::uint8_t>(); break;
            case 1: chars[i] = in.ConsumeIntegral<mxChar>(); break;
            default: chars[i] = static_cast<unsigned char>(kCommon[in.ConsumeIntegralInRange<std::size_t>(0, 10)]);
        }
    }
    return a;
}

// A string array: names of gases, a blank or two, sometimes any bytes or a
// missing string.
Array MakeStrings(FuzzedDataProvider& in) {
    const Dims dims = MakeDims(in);
    std::size_t n = 1;
    for (mwSize d : dims) n *= d;
    static const char* const kCommon[] = {"N2", "O2", "CH4", "Ar ", ""};
    std::vector<std::optional<std::string>> elements(n);
    for (auto& e : elements) {
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0: e = std::nullopt; break;
            case 1: e = in.ConsumeRandomLengthString(6); break;
            default: e = kCommon[in.ConsumeIntegralInRange<std::size_t>(0, 4)];
        }
    }
    return mexhost::strings(dims, elements);
}

Array MakeArray(FuzzedDataProvider& in, int depth) {
    enum { kNumeric, kComplex, kSparse, kLogical, kChar, kCell, kStruct, kHandle, kText, kStrings, kLast = kStrings };
    const int kind = in.ConsumeIntegralInRange(0, static_cast<int>(kLast));
    switch (kind) {
        case kNumeric:
        case kComplex: {
            const auto cls = static_cast<mxClassID>(in.ConsumeIntegralInRange<int>(mxDOUBLE_CLASS, mxUINT64_CLASS));
            const Dims dims = MakeDims(in);
            Array a(mxCreateNumericArray(dims.size(), dims.data(), cls, kind == kComplex ? mxCOMPLEX : mxREAL));
            const std::size_t bytes = Count(a.get()) * mxGetElementSize(a.get());
            Fill(in, mxGetData(a.get()), bytes);
            if (kind == kComplex) Fill(in, mxGetImagData(a.get()), bytes);
            return a;
        }
        case kSparse:
            return Array(mxCreateSparse(in.ConsumeIntegralInRange<mwSize>(0, 6), in.ConsumeIntegralInRange<mwSize>(0, 6),
                                        in.ConsumeIntegralInRange<mwSize>(0, 4), in.ConsumeBool() ? mxCOMPLEX : mxREAL));
        case kLogical: {
            const Dims dims = MakeDims(in);
            Array a(mxCreateLogicalArray(dims.size(), dims.data()));
            Fill(in, mxGetData(a.get()), Count(a.get()));
            return a;
        }
        case kChar:
            return MakeText(in, MakeDims(in));
        case kText:  // a row, the usual text
            return MakeText(in, {1, in.ConsumeIntegralInRange<mwSize>(0, 6)});
        case kStrings:
            return MakeStrings(in);
        case kCell: {
            const Dims dims = MakeDims(in);
            Array a(mxCreateCellArray(dims.size(), dims.data()));
            for (std::size_t i = 0; i < Count(a.get()); ++i) {
                if (depth >= kMaxDepth || in.ConsumeIntegralInRange(0, 5) == 0) continue;  // left unassigned
                mxSetCell(a.get(), i, MakeArray(in, depth + 1).release());
            }
            return a;
        }
        case kStruct: {
            const Dims dims = MakeDims(in);
            return Array(mxCreateStructArray(dims.size(), dims.data(), 0, nullptr));
        }
        default:
            return mexhost::function_handle();
    }
}

// ---- Oracle --------------------------------------------------------------------

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Every message of the plug-in's own and of the string cursors.
std::vector<expected::Error> MessagesOf(const Entry& e) {
    std::vector<expected::Error> messages = {expected::InputCount(e),   expected::OutputCount(e),
                                         expected::ZeroSize(e),     expected::OutputMatrix(e),
                                         expected::OutOfMemory(e),  expected::kNotCharsOrCells,
                                         expected::kNotChars,       expected::kNotCells,
                                         expected::kCellNotText,    expected::kNoMemory,
                                         expected::kGetStringFailed};
    // The host's refusal of a missing string, which a text input passes on.
    for (std::size_t position = 1; position <= e.input_count; ++position)
        if (e.inputs[position - 1].type == Type::Text) {
            messages.push_back(expected::kMissingString);
            break;
        }
    for (std::size_t position = 1; position <= e.input_count; ++position) {
        if (e.inputs[position - 1].type == Type::Text) {
            messages.push_back(expected::TextInput(e, position));
        } else {
            messages.push_back(expected::NumericClass(e, position));
            messages.push_back(expected::SparseInput(e, position));
        }
    }
    if (e.driver == Driver::PropertySet)
        for (std::size_t number = 1; number <= catalogue::kPropertyCount; ++number)
            messages.push_back(expected::OutputParameter(e, number));
    messages.push_back(expected::TakesOnError(e) ? expected::OptionValue(e) : expected::OptionNotTaken(e));
    return messages;
}

// What a message of the form of model says, whatever stands at the place of
// the marker \x01 in it.
bool OfTheForm(const expected::Error& m, const expected::Error& model) {
    const std::size_t at = model.text.find('\x01');
    const std::string before = model.text.substr(0, at), after = model.text.substr(at + 1);
    return m.identifier == model.identifier && m.text.size() >= before.size() + after.size() &&
           StartsWith(m.text, before) && m.text.compare(m.text.size() - after.size(), after.size(), after) == 0;
}

// A message of the plug-in with its identifier, or the library's text of
// the error it has just reported, which names the plug-in's export; only the
// plug-ins that check the library's error pass its text on.
bool KnownMessage(const expected::Error& m, const Entry& e) {
    for (const expected::Error& message : MessagesOf(e))
        if (m == message) return true;
    // A name-value pair of another name, which the message quotes.
    if (expected::TakesOnError(e) && OfTheForm(m, expected::OptionName(e, "\x01"))) return true;
    return e.error_check && !m.text.empty() && m == expected::Library(hyxGETLASTERRORTEXT()) &&
           StartsWith(m.text, std::string("ZORHYX6 ") + e.name + ": ");
}

// The shape a result takes: that of the first input with the most elements;
// a char matrix counts its rows and gives 1-by-rows.
Dims ExpectedShape(const std::vector<Array>& inputs, std::size_t count) {
    std::size_t most = 0;
    Dims dims;
    for (std::size_t i = 0; i < count; ++i) {
        const Array& a = inputs[i];
        const bool text = mxIsChar(a.get());
        const std::size_t n = text ? mxGetM(a.get()) : Count(a.get());
        if (n > most) {
            most = n;
            dims = text ? Dims{1, n} : mexhost::dims_of(a.get());
        }
    }
    return dims;
}

void CheckResult(const Entry& e, int nlhs, const std::vector<Array>& inputs, const mexhost::Outcome& out) {
    const std::string name = e.name;
    const bool property_set = e.driver == Driver::PropertySet;
    const int most = property_set ? kAllOutputs : 1;
    // The option, the two inputs after the plug-in's own.
    const bool option = expected::TakesOnError(e) && inputs.size() == e.input_count + 2;
    if ((inputs.size() != e.input_count && !option) || (nlhs != 0 && nlhs != most))
        Fail(name + " succeeded with " + std::to_string(inputs.size()) + " inputs and nlhs " + std::to_string(nlhs));
    for (const expected::Error& w : expected::WarningsOf(out))
        if (!option || w.identifier != expected::kElementsFailedId ||
            !StartsWith(w.text, expected::Function(e) + ": ") ||
            w.text.find(" elements failed and are NaN; the first, element ") == std::string::npos)
            Fail(name + ": warning " + w.identifier + " \"" + w.text + "\"");
    const std::size_t expected_outputs = property_set && nlhs == kAllOutputs ? kAllOutputs : 1;
    const Dims dims = e.input_count == 0 ? Dims{1, 1} : ExpectedShape(inputs, e.input_count);
    for (std::size_t i = 0; i < out.outputs.size(); ++i) {
        const mxArray* r = out.outputs[i].get();
        if (i >= expected_outputs) {
            if (r) Fail(name + ": a result in slot " + std::to_string(i));
            continue;
        }
        if (!r) Fail(name + ": no result in slot " + std::to_string(i));
        if (e.result == Type::Text) {
            if (!mxIsChar(r) || mxGetM(r) != 1) Fail(name + ": result is not a string");
            continue;
        }
        const mxClassID cls = e.result == Type::Double ? mxDOUBLE_CLASS : mxINT32_CLASS;
        if (mxGetClassID(r) != cls || mxIsComplex(r) || mxIsSparse(r))
            Fail(name + ": result " + std::to_string(i) + " of class " + std::to_string(mxGetClassID(r)));
        if (mexhost::dims_of(r) != dims) Fail(name + ": result " + std::to_string(i) + " of another shape");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every plug-in of the catalogue loaded before fuzzing starts, so that its
    // coverage counts.
    for (const Entry* e : catalogue::kEntries) {
        if (e->driver == Driver::None) continue;
        const std::string path = std::string(HYX_PLUGIN_DIR) + "/" + e->name + HYX_PLUGIN_SUFFIX;
        Plugins().push_back({e, std::make_unique<mexhost::Plugin>(path)});
    }
    if (Plugins().empty()) Fail("no plug-ins");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Loaded& p = Plugins()[in.ConsumeIntegralInRange<std::size_t>(0, Plugins().size() - 1)];
    const Entry& e = *p.entry;

    // A fresh library with three gases: 1 (N2), 2 (O2) and 3, empty.
    zorhyx6_test_reset();
    hyxgNEWIDNAME("N2");
    hyxgNEWIDNAME("O2");
    hyxgNEWID();

    // Mostly counts the plug-in takes, sometimes any.
    int nlhs = in.ConsumeIntegralInRange(0, 1);
    if (e.driver == Driver::PropertySet && in.ConsumeBool()) nlhs = kAllOutputs;
    if (in.ConsumeIntegralInRange(0, 15) == 0) nlhs = in.ConsumeIntegralInRange(0, kAllOutputs + 2);
    std::size_t nrhs = e.input_count;
    if (in.ConsumeIntegralInRange(0, 15) == 0) nrhs = in.ConsumeIntegralInRange<std::size_t>(0, 6);

    // One of the host's calls, maybe, failing one way or another.
    bool throw_armed = false;
    if (in.ConsumeIntegralInRange(0, 3) == 0) {
        const auto api = static_cast<mexhost::Api>(in.ConsumeIntegralInRange(0, 3));
        const auto fault = static_cast<mexhost::Fault>(in.ConsumeIntegralInRange(0, 2));
        throw_armed = fault != mexhost::Fault::Null;
        mexhost::fail_nth(api, in.ConsumeIntegralInRange(1, 6), fault);
    }

    std::vector<Array> inputs;
    for (std::size_t i = 0; i < nrhs; ++i) inputs.push_back(MakeArray(in, 0));
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        static const char* const kNames[] = {"OnError", "onerror", "ONERROR ", "OnErr"};
        static const char* const kValues[] = {"nan", "NaN", "error", "skip"};
        inputs.push_back(mexhost::text(kNames[in.ConsumeIntegralInRange(0, 3)]));
        if (in.ConsumeBool())
            inputs.push_back(in.ConsumeBool() ? mexhost::text(kValues[in.ConsumeIntegralInRange(0, 3)])
                                              : MakeArray(in, 0));
    }
    std::vector<const mxArray*> pointers;
    for (const Array& a : inputs) pointers.push_back(a.get());

    const std::string name = e.name;
    {
        const mexhost::Outcome out = p.plugin->call(nlhs, pointers);
        if (!out.misuse.empty()) Fail(name + " misused the host: " + out.misuse);
        if (!out.thrown.empty()) {
            if (!throw_armed) Fail(name + ": the host threw " + out.thrown + " unasked");
        } else if (out.failed) {
            if (!KnownMessage(expected::Of(out), e))
                Fail(name + ": unknown message " + out.identifier + " \"" + out.message + "\"");
        } else {
            CheckResult(e, nlhs, inputs, out);
        }
    }
    inputs.clear();
    if (mexhost::live_arrays() != 0 || mexhost::live_blocks() != 0)
        Fail(name + ": " + std::to_string(mexhost::live_arrays()) + " arrays and " +
             std::to_string(mexhost::live_blocks()) + " blocks left after the call");
    return 0;
}
