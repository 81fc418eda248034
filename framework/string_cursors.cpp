#include "string_cursors.hpp"

#include <cstdint>
#include <cstring>
#include <utility>

#include "failure.hpp"
#include "messages.hpp"

using hyx::Failure;
namespace msg = hyx::msg;

namespace {

using hyx::Block;

// A block of count elements of T, zeroed; null when MATLAB has no memory.
template <class T>
T* TryCalloc(std::size_t count) {
    return static_cast<T*>(mxCalloc(count, sizeof(T)));
}

template <class T>
Block<T> Calloc(std::size_t count) {
    Block<T> block(TryCalloc<T>(count));
    if (!block) throw Failure(msg::kNoMemory);
    return block;
}

// All the characters of a char array, column after column, NUL-terminated.
Block<char> AllCharacters(const mxArray* chars, std::size_t length) {
    Block<char> text = Calloc<char>(length + 1);
    if (mxGetString(chars, text.get(), static_cast<mwSize>(length + 1)) != 0) throw Failure(msg::kGetStringFailed);
    return text;
}

#if defined(MATLAB_MEX_FILE)
// Only for MATLAB's API: Octave has no string class, so no input of Octave's
// takes this path, and the plug-ins for Octave import nothing for it.

// The message of an MException, as a C string in the call's memory, where
// it outlives the exception; null when there is no text to show (MATLAB shows
// no error for an empty one).
const char* MessageOf(const mxArray* exception) {
    // mxGetProperty returns a copy, itself an array of the call.
    const mxArray* message = mxGetProperty(exception, 0, "message");
    if (!message || !mxIsChar(message)) return nullptr;
    const std::size_t length = mxGetNumberOfElements(message);
    if (length == 0) return nullptr;
    // mxGetString writes the user's encoding, which may take more than a
    // byte for a character: room for three each, so that no text is cut.
    const std::size_t size = 3 * length + 1;
    Block<char> text = Calloc<char>(size);
    if (mxGetString(message, text.get(), static_cast<mwSize>(size)) != 0 || !*text.get()) return nullptr;
    // Left to MATLAB, which takes it back when the call has ended: the
    // failure that carries it outlives every object of the call.
    return text.release();
}

// The cell array of char vectors that MATLAB's cellstr makes of a string
// array: same size, one text per cell. Where cellstr refuses (a missing
// string, <missing>), its message ends the call unchanged.
const mxArray* CellsOfStrings(const mxArray* strings) {
    // Inputs go to mexCallMATLABWithTrap as mxArray*; cellstr does not change
    // its input.
    mxArray* input = const_cast<mxArray*>(strings);
    mxArray* cells = nullptr;
    // The cells, and the MException of a refusal, belong to the call: MATLAB
    // destroys them when it ends, after its error call has taken the text.
    if (mxArray* exception = mexCallMATLABWithTrap(1, &cells, 1, &input, "cellstr")) {
        // A refusal without a text is refused as any other class is.
        const char* text = MessageOf(exception);
        if (!text) throw Failure(msg::kNotCharsOrCells);
        throw Failure::PassedOn(msg::kTextInputId, text);
    }
    if (!cells) throw Failure(msg::kNotCharsOrCells);
    return cells;
}
#endif

}  // namespace

CZORConvert2StringFromChar::CZORConvert2StringFromChar(const mxArray* input) {
    if (!mxIsChar(input)) throw Failure(msg::kNotChars);
    const std::size_t columns = mxGetN(input);
    const std::size_t rows = mxGetM(input);
    const Block<char> matrix = AllCharacters(input, rows * columns);

    row_count_ = rows;
    dimensions_[1] = static_cast<mwSize>(rows);
    // A matrix without rows has no texts: the gateway refuses it as an empty
    // text input, whatever the allocator makes of a request for no entries.
    if (rows == 0) return;
    row_size_ = columns + 1;
    // mxCalloc refuses a count and size whose product overflows.
    rows_.reset(static_cast<char*>(mxCalloc(rows, row_size_)));
    if (!rows_) throw Failure(msg::kNoMemory);
    for (std::size_t i = 0; i < rows; ++i) {
        char* row = rows_.get() + i * row_size_;
        for (std::size_t j = 0; j < columns; ++j) row[j] = matrix[i + j * rows];
        for (std::size_t j = columns; j > 0 && row[j - 1] == ' '; --j) row[j - 1] = '\0';
    }
    current_row_ = rows_.get();
    last_row_ = current_row_ + (rows - 1) * row_size_;
}

CZORConvert2StringFromCell::CZORConvert2StringFromCell(const mxArray* input) : cells_(input) {
    if (!mxIsCell(input)) throw Failure(msg::kNotCells);
    cell_count_ = mxGetNumberOfElements(input);
    if (cell_count_ == 0) return;
    // A text that cannot be taken is reported only once every cell has been
    // seen to be text: one bad cell anywhere refuses the input first.
    const msg::Fixed* trouble = nullptr;
    offsets_.reset(TryCalloc<std::size_t>(cell_count_));
    if (!offsets_) trouble = &msg::kNoMemory;
    std::size_t used = 0;
    std::size_t capacity = 0;
    for (std::size_t i = 0; i < cell_count_; ++i) {
        const mxArray* cell = mxGetCell(input, static_cast<mwIndex>(i));
        if (!cell || !mxIsChar(cell)) throw Failure(msg::kCellNotText);
        if (trouble) continue;
        const std::size_t size = mxGetNumberOfElements(cell) + 1;
        if (size > capacity - used) {
            // Doubled: copying the texts into each larger block costs, in
            // all, no more than taking them did, whatever their count.
            std::size_t grown = capacity < 256 ? 256 : capacity;
            while (grown - used < size && grown <= SIZE_MAX / 2) grown *= 2;
            Block<char> texts(grown - used >= size ? TryCalloc<char>(grown) : nullptr);
            if (!texts) {
                trouble = &msg::kNoMemory;
                continue;
            }
            if (used > 0) std::memcpy(texts.get(), texts_.get(), used);
            texts_ = std::move(texts);
            capacity = grown;
        }
        offsets_[i] = used;
        if (mxGetString(cell, texts_.get() + used, static_cast<mwSize>(size)) != 0) {
            trouble = &msg::kGetStringFailed;
            continue;
        }
        used += size;
    }
    if (trouble) throw Failure(*trouble);
}

CZORConvert2String::CZORConvert2String(const mxArray* input) {
    if (mxIsChar(input)) owned_ = hyx::New<CZORConvert2StringFromChar>(input);
    else if (mxIsCell(input)) owned_ = hyx::New<CZORConvert2StringFromCell>(input);
#if defined(MATLAB_MEX_FILE)
    else if (mxIsClass(input, "string")) owned_ = hyx::New<CZORConvert2StringFromCell>(CellsOfStrings(input));
#endif
    else throw Failure(msg::kNotCharsOrCells);
}

namespace hyx {

std::unique_ptr<CZORConvert2Base<Text>> MakeTextCursor(const mxArray* input) {
    return hyx::New<CZORConvert2String>(input);
}

}  // namespace hyx
