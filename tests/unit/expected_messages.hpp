// Every text the plug-ins show the MATLAB user, written out here once, as the
// user reads it, with its identifier, for the tests to compare with; at the
// end, the host's texts that they pass on. The names, positions, counts and
// classes in them come from the plug-in's catalogue entry. The framework's
// own builders (framework/messages.hpp) are never used for this: a test that
// built its expectation with them could not catch a wrong text.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "mexhost.hpp"

namespace expected {

// An error as the user sees it: its identifier and its text.
struct Error {
    std::string identifier;
    std::string text;
    bool operator==(const Error& other) const { return identifier == other.identifier && text == other.text; }
    bool operator!=(const Error& other) const { return !(*this == other); }
};
inline void PrintTo(const Error& e, std::ostream* os) { *os << e.identifier << " \"" << e.text << "\""; }
inline std::ostream& operator<<(std::ostream& os, const Error& e) {
    PrintTo(e, &os);
    return os;
}

// The error a plug-in call ended in; an empty one when it succeeded.
inline Error Of(const mexhost::Outcome& out) { return {out.identifier, out.message}; }

// The identifiers, one for each family of message.
inline constexpr char kInputCountId[] = "hyx:inputCount";
inline constexpr char kOutputCountId[] = "hyx:outputCount";
inline constexpr char kInputClassId[] = "hyx:inputClass";
inline constexpr char kEmptyInputId[] = "hyx:emptyInput";
inline constexpr char kTextInputId[] = "hyx:textInput";
inline constexpr char kOutOfMemoryId[] = "hyx:outOfMemory";
inline constexpr char kOutputCreationId[] = "hyx:outputCreation";
inline constexpr char kLibraryId[] = "hyx:library";
inline constexpr char kOptionNotTakenId[] = "hyx:optionNotTaken";
inline constexpr char kOptionNameId[] = "hyx:optionName";
inline constexpr char kOptionValueId[] = "hyx:optionValue";
inline constexpr char kElementsFailedId[] = "hyx:elementsFailed";

// The library's own text, passed on unchanged.
inline Error Library(const std::string& text) { return {kLibraryId, text}; }

// Every message of a plug-in's own begins so.
inline std::string Function(const catalogue::Entry& plugin) { return std::string("Function ") + plugin.name; }

// Positions count from 1, as the messages do.
inline const char* ParameterAt(const catalogue::Entry& plugin, std::size_t position) {
    return position >= 1 && position <= plugin.input_count ? plugin.inputs[position - 1].name : "(no such input)";
}

// The input count, "argument" for no or one input.
inline Error InputCount(const catalogue::Entry& plugin) {
    const std::size_t n = plugin.input_count;
    return {kInputCountId, Function(plugin) + " requires " + std::to_string(n) + (n >= 2 ? " input arguments." : " input argument.")};
}

// The output counts a plug-in's driver allows; the parameterless plug-ins
// say "argument".
inline Error OutputCount(const catalogue::Entry& plugin) {
    switch (plugin.driver) {
        case catalogue::Driver::PropertySet: return {kOutputCountId, Function(plugin) + " requires 0 or 15 output arguments."};
        case catalogue::Driver::Parameterless: return {kOutputCountId, Function(plugin) + " requires 0 or 1 output argument."};
        default: return {kOutputCountId, Function(plugin) + " requires 0 or 1 output arguments."};
    }
}

// A numeric input of a class without a cursor.
inline Error NumericClass(const catalogue::Entry& plugin, std::size_t position) {
    return {kInputClassId, Function(plugin) + " requires " + std::to_string(position) + " input argument (" +
           ParameterAt(plugin, position) +
           ") be type of numeric. Try to use MATLAB function 'double(x), int32(x), int64() etc'."};
}

// A numeric input given as a sparse array.
inline Error SparseInput(const catalogue::Entry& plugin, std::size_t position) {
    return {kInputClassId, Function(plugin) + " requires " + std::to_string(position) + " input argument (" +
           ParameterAt(plugin, position) + ") be type of full numeric, not sparse. Try to use MATLAB function 'full(x)'."};
}

// A text input without elements.
inline Error TextInput(const catalogue::Entry& plugin, std::size_t position) {
    return {kTextInputId, Function(plugin) + " requires input argument #" + std::to_string(position) +
           " be type of const char. Try to use MATLAB's type conversion functions."};
}

inline Error ZeroSize(const catalogue::Entry& plugin) {
    return {kEmptyInputId, Function(plugin) + " can't process zero size of elements in arguments arrays."};
}

// The result's array not created, named by the result's class.
inline Error OutputMatrix(const catalogue::Entry& plugin) {
    const char* type = plugin.result == catalogue::Type::Double ? "mxDOUBLE_CLASS"
                       : plugin.result == catalogue::Type::Long ? "mxINT32_CLASS"
                                                                : "string";
    return {kOutputCreationId, Function(plugin) + ": can't create output matrix with type " + type + "."};
}

// Output 1 + number of a property-set plug-in not created; number counts the
// properties from 1.
inline Error OutputParameter(const catalogue::Entry& plugin, std::size_t number) {
    const char* property =
        number >= 1 && number <= catalogue::kPropertyCount ? catalogue::kProperties[number - 1] : "(no such property)";
    return {kOutputCreationId, Function(plugin) + ": can't create matrix for output parameter #" +
                                   std::to_string(number) + " " + property + "."};
}

// The library reported an error with no text to show.
inline Error LibraryWithoutText(const catalogue::Entry& plugin, long code) {
    return {kLibraryId, Function(plugin) + ": the library reported error " + std::to_string(code) + " without a text."};
}

// An allocation of the plug-in's own failed.
inline Error OutOfMemory(const catalogue::Entry& plugin) { return {kOutOfMemoryId, Function(plugin) + ": out of memory."}; }

// Whether a plug-in takes the option 'OnError': it checks the library's
// error, changes nothing in the library and returns doubles.
inline bool TakesOnError(const catalogue::Entry& plugin) {
    return plugin.error_check && plugin.changes == catalogue::Changes::Nothing &&
           plugin.result == catalogue::Type::Double;
}

// 'OnError' given to a plug-in that does not take it, with the first reason
// that applies.
inline Error OptionNotTaken(const catalogue::Entry& plugin) {
    const std::string why = !plugin.error_check ? "it does not check the library's error"
                            : plugin.changes != catalogue::Changes::Nothing
                                ? "it changes the library, so it stops at the first error"
                            : plugin.result == catalogue::Type::Long ? "its result is int32, which has no NaN"
                                                                     : "its result is text, which has no NaN";
    return {kOptionNotTakenId, Function(plugin) + " takes no option 'OnError': " + why + "."};
}

// A name-value pair of another name; quoted is the name as the message
// quotes it.
inline Error OptionName(const catalogue::Entry& plugin, const std::string& quoted) {
    const std::size_t n = plugin.input_count;
    return {kOptionNameId, Function(plugin) + " has no option '" + quoted + "': after its " + std::to_string(n) +
                               (n >= 2 ? " input arguments" : " input argument") + " it takes only 'OnError'."};
}

// 'OnError' without one right value.
inline Error OptionValue(const catalogue::Entry& plugin) {
    return {kOptionValueId, Function(plugin) + ": 'OnError' takes one value, 'error' or 'nan', as the last input."};
}

// The warning of a call with 'OnError', 'nan' in which elements failed.
inline Error ElementsFailed(const catalogue::Entry& plugin, std::size_t failed, std::size_t of, std::size_t first,
                            const std::string& library_text) {
    return {kElementsFailedId, Function(plugin) + ": " + std::to_string(failed) + " of " + std::to_string(of) +
                                   " elements failed and are NaN; the first, element " + std::to_string(first) +
                                   ": " + library_text};
}

// The warnings of a call.
inline std::vector<Error> WarningsOf(const mexhost::Outcome& out) {
    std::vector<Error> warnings;
    for (const mexhost::Warning& w : out.warnings) warnings.push_back({w.identifier, w.message});
    return warnings;
}

// The string cursors' messages, which name no function.
inline const Error kNotCharsOrCells{
    kTextInputId, "Can't initialize string parameter. It must be mxArray of cells or mxArray of chars."};
inline const Error kNotChars{kTextInputId, "Can't initialize string parameter. It must be mxArray of chars."};
inline const Error kNotCells{kTextInputId, "Can't initialize string parameter. It must be mxArray of cells."};
inline const Error kCellNotText{kTextInputId,
                                "Can't initialize string parameter: cell array does not contain strings in cells."};
inline const Error kNoMemory{kOutOfMemoryId, "Can't get memory from MATLAB."};
inline const Error kGetStringFailed{kTextInputId, "Can't get string from array of chars."};

// The host's own texts, which a plug-in passes on unchanged: mexhost's
// refusal of a missing string (<missing>) by cellstr; MATLAB's wording is its
// own. Then what mexhost's mexCallMATLABWithTrap says of calls it does not
// run, and MATLAB's texts for a call with the wrong counts.
inline constexpr char kHostMissingString[] = "mexhost: cellstr cannot convert <missing> to a character vector.";
// The host's refusal as a plug-in passes it on: a text input refused.
inline const Error kMissingString{kTextInputId, kHostMissingString};
inline std::string HostRunsCellstrAlone(const std::string& function) {
    return "mexhost: mexCallMATLABWithTrap runs cellstr alone, not " + function + ".";
}
inline constexpr char kTooManyInputs[] = "Too many input arguments.";
inline constexpr char kNotEnoughInputs[] = "Not enough input arguments.";
inline constexpr char kTooManyOutputs[] = "Too many output arguments.";

}  // namespace expected
