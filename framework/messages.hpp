// Every text the plug-ins themselves show the MATLAB user, each with its
// identifier. The library's own error texts are passed on unchanged and are
// not here; their identifier is.
#pragma once

#include <cstddef>

namespace hyx::msg {

// The identifiers, MATLAB's component:mnemonic: one for each family of
// message, so that a caller can tell the kinds of error apart.
inline constexpr char kInputCountId[] = "hyx:inputCount";        // the number of inputs
inline constexpr char kOutputCountId[] = "hyx:outputCount";      // the number of outputs
inline constexpr char kInputClassId[] = "hyx:inputClass";        // a numeric input's class, or sparse
inline constexpr char kEmptyInputId[] = "hyx:emptyInput";        // a numeric input without elements
inline constexpr char kTextInputId[] = "hyx:textInput";          // a text input refused or not taken
inline constexpr char kOutOfMemoryId[] = "hyx:outOfMemory";      // an allocation of the plug-in's
inline constexpr char kOutputCreationId[] = "hyx:outputCreation";  // an output array not created
inline constexpr char kLibraryId[] = "hyx:library";              // the library's error
inline constexpr char kOptionNotTakenId[] = "hyx:optionNotTaken";  // 'OnError' given to a plug-in without it
inline constexpr char kOptionNameId[] = "hyx:optionName";        // a name-value pair of another name
inline constexpr char kOptionValueId[] = "hyx:optionValue";      // 'OnError' without one right value
// The warning of a call with 'OnError', 'nan' in which elements failed.
inline constexpr char kElementsFailedId[] = "hyx:elementsFailed";

// A message, built in place: a failure needs no memory to be reported.
struct Message {
    const char* id;
    char text[512];
};

// A message whose text never changes: its identifier and its text.
struct Fixed {
    const char* id;
    const char* text;
};

// "Function NAME requires N input argument(s)."; the plural from two on.
Message InputCount(const char* function, std::size_t inputs);
// "Function NAME requires 0 or 1 output arguments.", with the counts allowed
// and the word in the form the driver uses.
Message OutputCount(const char* function, const char* counts, bool plural);
// A numeric parameter given an array of a class without a cursor.
Message NumericClass(const char* function, std::size_t position, const char* parameter);
// A numeric parameter given a sparse array, whose data does not hold every element.
Message SparseInput(const char* function, std::size_t position, const char* parameter);
// A text parameter whose input has no elements.
Message TextInput(const char* function, std::size_t position);
Message ZeroSize(const char* function);
// An output array not created; type is the result's class name or "string".
Message OutputMatrix(const char* function, const char* type);
// Output 1 + number of a property-set function not created.
Message OutputParameter(const char* function, std::size_t number, const char* property);
// The library reported an error but gave no text for it.
Message LibraryWithoutText(const char* function, long code);
// An allocation of the plug-in's own failed.
Message OutOfMemory(const char* function);
// hyx_library found no ZORHYX6 file in the process.
Message LibraryFileUnknown(const char* function);

// The option 'OnError' given to a plug-in that does not take it; why is the
// reason, as "it does not check the library's error".
Message OptionNotTaken(const char* function, const char* why);
// A name-value pair after the inputs whose name is not 'OnError'; name is
// quoted, its first 60 bytes.
Message OptionName(const char* function, const char* name, std::size_t inputs);
// 'OnError' not followed by one value, 'error' or 'nan', as the last input.
Message OptionValue(const char* function);
// The warning of a call with 'OnError', 'nan': failed of count elements
// failed, the first at linear index first (from 1), with the library's text.
Message ElementsFailed(const char* function, std::size_t failed, std::size_t count, std::size_t first,
                       const char* text);

// The string cursors' messages, which name no function.
inline constexpr Fixed kNotCharsOrCells{
    kTextInputId, "Can't initialize string parameter. It must be mxArray of cells or mxArray of chars."};
inline constexpr Fixed kNotChars{kTextInputId, "Can't initialize string parameter. It must be mxArray of chars."};
inline constexpr Fixed kNotCells{kTextInputId, "Can't initialize string parameter. It must be mxArray of cells."};
inline constexpr Fixed kCellNotText{
    kTextInputId, "Can't initialize string parameter: cell array does not contain strings in cells."};
inline constexpr Fixed kNoMemory{kOutOfMemoryId, "Can't get memory from MATLAB."};
inline constexpr Fixed kGetStringFailed{kTextInputId, "Can't get string from array of chars."};

}  // namespace hyx::msg
