#include "messages.hpp"

#include <cstdio>
#include <cstring>

namespace hyx::msg {

namespace {

template <class... A>
Message Format(const char* id, const char* format, A... args) {
    Message m{id, {}};
    std::snprintf(m.text, sizeof m.text, format, args...);
    return m;
}

// "Function NAME requires N input argument (PARAMETER) be type of WHAT"
Message InputArgument(const char* function, std::size_t position, const char* parameter, const char* what) {
    return Format(kInputClassId, "Function %s requires %zu input argument (%s) be type of %s", function, position,
                  parameter, what);
}

}  // namespace

Message InputCount(const char* function, std::size_t inputs) {
    return Format(kInputCountId, "Function %s requires %zu input argument%s.", function, inputs, inputs >= 2 ? "s" : "");
}

Message OutputCount(const char* function, const char* counts, bool plural) {
    return Format(kOutputCountId, "Function %s requires %s output argument%s.", function, counts, plural ? "s" : "");
}

Message NumericClass(const char* function, std::size_t position, const char* parameter) {
    return InputArgument(function, position, parameter,
                         "numeric. Try to use MATLAB function 'double(x), int32(x), int64() etc'.");
}

Message SparseInput(const char* function, std::size_t position, const char* parameter) {
    return InputArgument(function, position, parameter,
                         "full numeric, not sparse. Try to use MATLAB function 'full(x)'.");
}

Message TextInput(const char* function, std::size_t position) {
    return Format(kTextInputId,
                  "Function %s requires input argument #%zu be type of const char. "
                  "Try to use MATLAB's type conversion functions.",
                  function, position);
}

Message ZeroSize(const char* function) {
    return Format(kEmptyInputId, "Function %s can't process zero size of elements in arguments arrays.", function);
}

Message OutputMatrix(const char* function, const char* type) {
    return Format(kOutputCreationId, "Function %s: can't create output matrix with type %s.", function, type);
}

Message OutputParameter(const char* function, std::size_t number, const char* property) {
    return Format(kOutputCreationId, "Function %s: can't create matrix for output parameter #%zu %s.", function, number,
                  property);
}

Message LibraryWithoutText(const char* function, long code) {
    return Format(kLibraryId, "Function %s: the library reported error %ld without a text.", function, code);
}

Message OutOfMemory(const char* function) { return Format(kOutOfMemoryId, "Function %s: out of memory.", function); }

Message LibraryFileUnknown(const char* function) {
    return Format(kLibraryId, "Function %s: cannot tell which ZORHYX6 file is loaded.", function);
}

Message OptionNotTaken(const char* function, const char* why) {
    return Format(kOptionNotTakenId, "Function %s takes no option 'OnError': %s.", function, why);
}

Message OptionName(const char* function, const char* name, std::size_t inputs) {
    // A longer name is cut at a character's start, not inside its UTF-8 bytes.
    constexpr std::size_t kQuoted = 60;
    std::size_t quoted = std::strlen(name);
    const bool cut = quoted > kQuoted;
    if (cut) {
        quoted = kQuoted;
        while (quoted > 0 && (static_cast<unsigned char>(name[quoted]) & 0xC0) == 0x80) --quoted;
    }
    return Format(kOptionNameId,
                  "Function %s has no option '%.*s%s': after its %zu input argument%s it takes only 'OnError'.",
                  function, static_cast<int>(quoted), name, cut ? "..." : "", inputs, inputs >= 2 ? "s" : "");
}

Message OptionValue(const char* function) {
    return Format(kOptionValueId, "Function %s: 'OnError' takes one value, 'error' or 'nan', as the last input.",
                  function);
}

Message ElementsFailed(const char* function, std::size_t failed, std::size_t count, std::size_t first,
                       const char* text) {
    return Format(kElementsFailedId,
                  "Function %s: %zu of %zu elements failed and are NaN; the first, element %zu: %s", function,
                  failed, count, first, text);
}

}  // namespace hyx::msg
