// The string cursors: char matrices split into rows, cell arrays taken cell
// by cell, string arrays as the cells the host's cellstr makes of them, and
// every way they refuse an input; whatever they take they give back.
#include "expected_messages.hpp"
#include "failure.hpp"
#include "string_cursors.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;
using mexhost::Api;
using mexhost::Dims;

struct Walk {
    std::vector<std::string> texts;  // GetValue at each element
    Dims dims;
    expected::Error failure;          // the message, if construction or a step failed
    long blocks_kept = 0;             // mxCalloc blocks still held, within the call, once the cursor is gone
};

// Walks the cursor for input over its elements, inside a call of mexhost.
Walk WalkText(const mxArray* input) {
    Walk walk;
    const std::string misuse = mexhost::as_call([&] {
        const auto blocks = static_cast<long>(mexhost::live_blocks());
        try {
            CZORConvert2String cursor(input);
            const mwSize* d = cursor.GetDimensions();
            walk.dims.assign(d, d + cursor.GetNumberOfDimensions());
            for (std::size_t k = 0; k < cursor.GetCount(); ++k, cursor.Next()) walk.texts.push_back(cursor.GetValue());
        } catch (const hyx::Failure& f) {
            walk.failure = {f.Id(), f.Text()};
        }
        walk.blocks_kept = static_cast<long>(mexhost::live_blocks()) - blocks;
    });
    EXPECT_EQ(misuse, "");
    return walk;
}

Array Cells(const Dims& dims, std::vector<Array> elements) { return mexhost::cells(dims, std::move(elements)); }

struct TextCase {
    const char* what;
    Array input;
    std::vector<std::string> texts;
    Dims dims;
};

TEST(StringCursor, SplitsCharMatricesIntoRowsAndTakesCellsAsTheyStand) {
    TextCase cases[] = {
        {"trailing blanks cut", mexhost::text("abc  "), {"abc"}, {1, 1}},
        {"one text per row; a row of blanks is empty", mexhost::char_rows({"ab  ", "cdef", "    "}),
         {"ab", "cdef", ""}, {1, 3}},
        {"a column: one character per row", mexhost::chars({4, 1}, "wxyz"), {"w", "x", "y", "z"}, {1, 4}},
        {"N-D: the columns are all dimensions after the first", mexhost::chars({2, 2, 2}, "abcdefgh"),
         {"aceg", "bdfh"}, {1, 2}},
        {"no columns: empty texts", mexhost::chars({2, 0}, ""), {"", ""}, {1, 2}},
        {"leading and inner blanks stay, and a tab is no blank", mexhost::text(" a b\t"), {" a b\t"}, {1, 1}},
        {"no rows: no texts", mexhost::chars({0, 0}, ""), {}, {1, 0}},
        {"cells keep their blanks and their shape", Cells({2, 1}, Inputs(mexhost::text("ab  "), mexhost::text("xyz"))),
         {"ab  ", "xyz"}, {2, 1}},
        {"a char matrix in a cell is one text, column-major", Cells({1, 1}, Inputs(mexhost::char_rows({"ab", "cd"}))),
         {"acbd"}, {1, 1}},
        {"an empty cell array has no texts", Cells({0, 0}, {}), {}, {0, 0}},
        {"a string array as its cells", mexhost::strings({2, 2}, {"N2", "", "a b ", "O2"}), {"N2", "", "a b ", "O2"},
         {2, 2}},
        {"a string scalar", mexhost::string_scalar("N2"), {"N2"}, {1, 1}},
        {"no strings: no texts", mexhost::strings({0, 3}, {}), {}, {0, 3}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Walk walk = WalkText(c.input.get());
        EXPECT_EQ(walk.failure, expected::Error{});
        EXPECT_EQ(walk.texts, c.texts);
        EXPECT_EQ(walk.dims, c.dims);
        EXPECT_EQ(walk.blocks_kept, 0);
    }
}

TEST(StringCursor, StaysOnTheLastTextAndKeepsEarlierTextsValid) {
    const Array rows = mexhost::char_rows({"ab", "cd"});
    const Array cells = Cells({1, 2}, Inputs(mexhost::text("x"), mexhost::text("y")));
    for (const mxArray* input : std::vector<const mxArray*>{rows.get(), cells.get()}) {
        mexhost::as_call([&] {
            CZORConvert2String cursor(input);
            const char* first = cursor.GetValue();
            cursor.Next();
            for (int k = 0; k < 3; ++k) cursor.Next();
            EXPECT_STREQ(first, input == rows.get() ? "ab" : "x");
            EXPECT_STREQ(cursor.GetValue(), input == rows.get() ? "cd" : "y");
        });
        // The cell cursor took two texts and no more after its last cell.
        if (input == cells.get()) {
            EXPECT_EQ(mexhost::calls_in_last_call(Api::GetString), 2);
        }
    }
}

// Texts of many lengths, a long one among them, make the one block of the
// cell cursor grow several times: every text handed out still has its own
// place and its contents when the last one has been reached.
TEST(StringCursor, EveryTextKeepsItsPlaceWhileTheTextsBlockGrows) {
    std::vector<std::string> texts;
    std::vector<Array> elements;
    for (std::size_t k = 0; k < 600; ++k) {
        texts.push_back(k == 300 ? std::string(5000, 'L') : std::string(k % 7, char('a' + k % 26)));
        elements.push_back(mexhost::text(texts.back()));
    }
    const Array cells = Cells({1, texts.size()}, std::move(elements));
    mexhost::as_call([&] {
        CZORConvert2String cursor(cells.get());
        std::vector<const char*> seen;
        for (std::size_t k = 0; k < cursor.GetCount(); ++k, cursor.Next()) seen.push_back(cursor.GetValue());
        ASSERT_EQ(seen.size(), texts.size());
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k], texts[k]) << k;
            if (k > 0) {
                EXPECT_GT(seen[k], seen[k - 1]) << "texts share a place";
            }
        }
    });
    EXPECT_GT(mexhost::calls_in_last_call(Api::Calloc), 2) << "the block did not grow";
}

TEST(StringCursor, RefusesWhatIsNotText) {
    struct Refusal {
        const char* what;
        Array input;
        expected::Error message;
    } cases[] = {
        {"number", mexhost::scalar(5), expected::kNotCharsOrCells},
        {"logical", mexhost::logicals({1, 1}), expected::kNotCharsOrCells},
        {"struct", mexhost::structure(), expected::kNotCharsOrCells},
        {"a number in a cell", Cells({1, 2}, Inputs(mexhost::text("a"), mexhost::scalar(5))), expected::kCellNotText},
        {"an unassigned cell", Cells({1, 2}, Inputs(mexhost::text("a"))), expected::kCellNotText},
        {"the last cell a number", Cells({1, 3}, Inputs(mexhost::text("a"), mexhost::text("b"), mexhost::scalar(5))),
         expected::kCellNotText},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const Walk walk = WalkText(c.input.get());
        EXPECT_EQ(walk.failure, c.message);
        EXPECT_EQ(walk.blocks_kept, 0);
    }
    const Array number = mexhost::scalar(1);
    mexhost::as_call([&] {
        EXPECT_THROW(CZORConvert2StringFromChar{number.get()}, hyx::Failure);
        EXPECT_THROW(CZORConvert2StringFromCell{number.get()}, hyx::Failure);
        try {
            CZORConvert2StringFromChar{number.get()};
        } catch (const hyx::Failure& f) {
            EXPECT_EQ((expected::Error{f.Id(), f.Text()}), expected::kNotChars);
        }
        try {
            CZORConvert2StringFromCell{number.get()};
        } catch (const hyx::Failure& f) {
            EXPECT_EQ((expected::Error{f.Id(), f.Text()}), expected::kNotCells);
        }
    });
}

// Each allocation and each conversion the cursors ask of MATLAB, made to
// fail. A cell that is not text is reported before a text that could not be
// taken, wherever it lies; whatever the cursor had taken it gives back.
TEST(StringCursor, ReportsTheHostFailingItAtEveryStep) {
    const Array rows = mexhost::char_rows({"ab", "cd"});
    const Array cells = Cells({1, 2}, Inputs(mexhost::text("x"), mexhost::text("y")));
    // The second text does not fit the texts' first block.
    const Array growing = Cells({1, 2}, Inputs(mexhost::text("x"), mexhost::text(std::string(1000, 'y'))));
    const Array bad_last = Cells({1, 3}, Inputs(mexhost::text("x"), mexhost::text("y"), mexhost::scalar(5)));
    const Array missing = mexhost::strings({1, 2}, {"N2", std::nullopt});
    struct Fault {
        const char* what;
        const mxArray* input;
        Api api;
        int k;
        expected::Error message;
    } faults[] = {
        {"the matrix's characters", rows.get(), Api::Calloc, 1, expected::kNoMemory},
        {"the rows' block", rows.get(), Api::Calloc, 2, expected::kNoMemory},
        {"matrix conversion", rows.get(), Api::GetString, 1, expected::kGetStringFailed},
        {"the cells' offsets", cells.get(), Api::Calloc, 1, expected::kNoMemory},
        {"the texts' block", cells.get(), Api::Calloc, 2, expected::kNoMemory},
        {"the texts' block grown", growing.get(), Api::Calloc, 3, expected::kNoMemory},
        {"first cell's conversion", cells.get(), Api::GetString, 1, expected::kGetStringFailed},
        {"second cell's conversion", cells.get(), Api::GetString, 2, expected::kGetStringFailed},
        {"the offsets, a number after", bad_last.get(), Api::Calloc, 1, expected::kCellNotText},
        {"the texts' block, a number after", bad_last.get(), Api::Calloc, 2, expected::kCellNotText},
        {"a conversion, a number after", bad_last.get(), Api::GetString, 1, expected::kCellNotText},
        // Reading the host's message of a missing string; without it, the
        // input is refused as any other class is.
        {"the message's memory", missing.get(), Api::Calloc, 1, expected::kNoMemory},
        {"the message's conversion", missing.get(), Api::GetString, 1, expected::kNotCharsOrCells},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        mexhost::fail_nth(f.api, f.k);
        const Walk walk = WalkText(f.input);
        EXPECT_EQ(walk.failure, f.message);
        EXPECT_TRUE(walk.texts.empty());
        EXPECT_EQ(walk.blocks_kept, 0);
    }
}

class TextInputs : public LibraryTest {};

TEST_F(TextInputs, ShapeAndPairingFollowTheTexts) {
    const Array three_rows = mexhost::char_rows({"N2 ", "O2 ", "Ar "});
    Outcome out = CallPlugin(catalogue::hyxgGCGS, 1, {three_rows.get()});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(mexhost::dims_of(out.outputs[0].get()), (Dims{1, 3}));

    const Array grid = Cells({2, 2}, Inputs(mexhost::text("N2"), mexhost::text("O2"), mexhost::text("CO2"), mexhost::text("Ar")));
    out = CallPlugin(catalogue::hyxgGCGS, 1, {grid.get()});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(mexhost::dims_of(out.outputs[0].get()), (Dims{2, 2}));

    zorhyx6_test_journal(1);
    const Array gases = Cells({2, 1}, Inputs(mexhost::text("N2"), mexhost::text("O2")));
    const Array t = mexhost::row({300, 400});
    out = CallPlugin(catalogue::hyxgCVGST, 1, {gases.get(), t.get()});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(mexhost::dims_of(out.outputs[0].get()), (Dims{2, 1}));
    const auto calls = CallsOf(catalogue::hyxgCVGST);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].texts[0], "N2");
    EXPECT_EQ(calls[0].numbers[1], 300);
    EXPECT_EQ(calls[1].texts[0], "O2");
    EXPECT_EQ(calls[1].numbers[1], 400);
}

TEST_F(TextInputs, RefusesTextInputsWithoutElementsAfterEveryClass) {
    const Array none = Cells({0, 0}, {});
    const Array rowless = mexhost::chars({0, 0}, "");
    const Array t = mexhost::scalar(300);
    const catalogue::Entry& text_number = catalogue::hyxgCVGST;
    const catalogue::Entry& two_texts = catalogue::hyxgVFGSGS;
    EXPECT_EQ(expected::Of(CallPlugin(text_number, 1, {none.get(), mexhost::logicals({1, 1}).get()})),
              expected::NumericClass(text_number, 2));
    EXPECT_EQ(expected::Of(CallPlugin(text_number, 1, {none.get(), t.get()})), expected::TextInput(text_number, 1));
    EXPECT_EQ(expected::Of(CallPlugin(two_texts, 1, {mexhost::text("N2").get(), rowless.get()})),
              expected::TextInput(two_texts, 2));
    EXPECT_EQ(expected::Of(CallPlugin(text_number, 1, {mexhost::text("N2").get(), mexhost::row({}).get()})),
              expected::ZeroSize(text_number));
    EXPECT_TRUE(Journal().empty());
}

// Every text is taken before the library is first called: a text that
// cannot be taken ends the call with no library call made.
TEST_F(TextInputs, ATextThatCannotBeTakenEndsTheCallBeforeTheLibrary) {
    const Array gases = Cells({1, 3}, Inputs(mexhost::text("N2"), mexhost::text("O2"), mexhost::text("Ar")));
    const struct {
        Api api;
        int k;
        expected::Error message;
    } faults[] = {{Api::Calloc, 2, expected::kNoMemory}, {Api::GetString, 3, expected::kGetStringFailed}};
    for (const auto& f : faults) {
        zorhyx6_test_journal(1);
        mexhost::fail_nth(f.api, f.k);
        Outcome out = CallPlugin(catalogue::hyxgGCGS, 1, {gases.get()});
        EXPECT_EQ(expected::Of(out), f.message);
        EXPECT_TRUE(Journal().empty());
        EXPECT_TRUE(out.misuse.empty()) << out.misuse;
    }
}

TEST_F(TextInputs, IdentifiersReturnAsTheSameLongInAnyClass) {
    Outcome made = CallPlugin(catalogue::hyxgNEWIDNAME, 1, {mexhost::text("N2").get()});
    ASSERT_FALSE(made.failed) << made.message;
    const double id = mexhost::element(made.outputs[0].get(), 0);
    zorhyx6_test_journal(1);
    const Array as_double = mexhost::scalar(id), as_uint8 = mexhost::numeric(mxUINT8_CLASS, {1, 1}, {id});
    for (const mxArray* input : std::vector<const mxArray*>{made.outputs[0].get(), as_double.get(), as_uint8.get()})
        EXPECT_FALSE(CallPlugin(catalogue::hyxgMMID, 1, {input}).failed);
    const auto calls = CallsOf(catalogue::hyxgMMID);
    EXPECT_EQ(calls.size(), 3u);
    for (const LibraryCall& c : calls) EXPECT_EQ(c.numbers, std::vector<double>{id});
}

TEST_F(TextInputs, DeletingStopsAtTheUnknownIdentifierAndKeepsWhatWasDone) {
    const ZORLONG first = hyxgNEWID(), third = hyxgNEWID();
    const Array ids = mexhost::numeric(mxINT32_CLASS, {1, 3}, {double(first), 99, double(third)});
    Outcome out = CallPlugin(catalogue::hyxgDELETEGASID, 1, {ids.get()});
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(CallsOf(catalogue::hyxgDELETEGASID).size(), 2u);
    EXPECT_EQ(expected::Of(out), expected::Library(LibraryText()));
    hyxgMMID(first);
    EXPECT_EQ(hyxGETLASTERROR(), 4);  // unknown: deleted
    hyxgMMID(third);
    EXPECT_EQ(hyxGETLASTERROR(), 7);  // empty, but still there
}

}  // namespace
