// MATLAB string arrays as texts: a text parameter given a string array takes
// the cell array of char vectors that the host's cellstr makes of it, so
// every call gives what its cell form gives; a missing string ends the call
// with the host's message; every other input keeps its message.
#include <optional>
#include <string>
#include <vector>

#include "expected_messages.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;
using mexhost::Dims;
using Texts = std::vector<std::optional<std::string>>;

Array CellsOf(const Dims& dims, const Texts& texts) {
    std::vector<Array> elements;
    for (const auto& t : texts) elements.push_back(mexhost::text(t.value_or("")));
    return mexhost::cells(dims, std::move(elements));
}

// What one call did: its outcome and the library calls it made, with what
// the host held once the call was over, beyond what the test holds.
struct Seen {
    Outcome outcome;
    std::vector<LibraryCall> calls;
    long arrays_left = 0;
    long blocks_left = 0;
};

Seen Call(const catalogue::Entry& plugin, const std::vector<Array>& inputs) {
    zorhyx6_test_reset();
    zorhyx6_test_journal(1);
    const auto arrays = static_cast<long>(mexhost::live_arrays());
    const auto blocks = static_cast<long>(mexhost::live_blocks());
    Seen seen;
    seen.outcome = CallPlugin(plugin, 1, Pointers(inputs));
    seen.calls = Journal();
    long returned = 0;
    for (const Array& output : seen.outcome.outputs) returned += output ? 1 : 0;
    seen.arrays_left = static_cast<long>(mexhost::live_arrays()) - arrays - returned;
    seen.blocks_left = static_cast<long>(mexhost::live_blocks()) - blocks;
    return seen;
}

void ExpectLeftNothing(const Seen& seen) {
    EXPECT_EQ(seen.outcome.misuse, "");
    EXPECT_EQ(seen.arrays_left, 0) << "arrays left behind";
    EXPECT_EQ(seen.blocks_left, 0) << "mxCalloc blocks left behind";
}

class StringArrays : public LibraryTest {};

TEST_F(StringArrays, GiveWhatTheirCellFormsGive) {
    // A string keeps its trailing blank, as a cell does and a char matrix
    // does not: the library refuses "Ar " in both forms, as it refuses "".
    const Texts six = {"N2", "O2", "CO2", "Ar", "H2O", "N2"};
    struct Case {
        const char* what;
        const catalogue::Entry& plugin;
        std::vector<Array> strings;
        std::vector<Array> cells;
        bool succeeds = true;
    } cases[] = {
        {"a scalar, one text input", catalogue::hyxgGCGS, Inputs(mexhost::string_scalar("N2")),
         Inputs(CellsOf({1, 1}, {"N2"}))},
        {"a 2-by-3 array", catalogue::hyxgGCGS, Inputs(mexhost::strings({2, 3}, six)), Inputs(CellsOf({2, 3}, six))},
        {"an N-D array", catalogue::hyxgGCGS, Inputs(mexhost::strings({1, 2, 3}, six)),
         Inputs(CellsOf({1, 2, 3}, six))},
        {"a text with a blank", catalogue::hyxgGCGS, Inputs(mexhost::strings({1, 2}, {"O2", "Ar "})),
         Inputs(CellsOf({1, 2}, {"O2", "Ar "})), false},
        {"an empty string", catalogue::hyxgGCGS, Inputs(mexhost::strings({1, 2}, {"N2", ""})),
         Inputs(CellsOf({1, 2}, {"N2", ""})), false},
        {"text and number: the texts' shape", catalogue::hyxgCVGST,
         Inputs(mexhost::strings({2, 1}, {"N2", "O2"}), mexhost::row({300, 400})),
         Inputs(CellsOf({2, 1}, {"N2", "O2"}), mexhost::row({300, 400}))},
        {"text and number: the numbers' shape", catalogue::hyxgCVGST,
         Inputs(mexhost::string_scalar("N2"), mexhost::row({300, 350, 400})),
         Inputs(CellsOf({1, 1}, {"N2"}), mexhost::row({300, 350, 400}))},
        {"two text inputs, a string beside a char array", catalogue::hyxgVFGSGS,
         Inputs(mexhost::strings({1, 2}, {"N2", "O2"}), mexhost::text("N2")),
         Inputs(CellsOf({1, 2}, {"N2", "O2"}), mexhost::text("N2"))},
        {"two string arrays", catalogue::hyxgVFGSGS,
         Inputs(mexhost::string_scalar("O2"), mexhost::strings({3, 1}, {"N2", "O2", "CO2"})),
         Inputs(CellsOf({1, 1}, {"O2"}), CellsOf({3, 1}, {"N2", "O2", "CO2"}))},
        {"a long result", catalogue::hyxgNEWIDNAME, Inputs(mexhost::strings({1, 2}, {"N2", "O2"})),
         Inputs(CellsOf({1, 2}, {"N2", "O2"}))},
        {"no strings: the empty-text message", catalogue::hyxgCVGST,
         Inputs(mexhost::strings({0, 3}, {}), mexhost::scalar(300)),
         Inputs(mexhost::cells({0, 3}, {}), mexhost::scalar(300)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen cell_form = Call(c.plugin, c.cells);
        const Seen string_form = Call(c.plugin, c.strings);
        ExpectLeftNothing(string_form);
        const Outcome& want = cell_form.outcome;
        const Outcome& got = string_form.outcome;
        EXPECT_EQ(want.failed, !c.succeeds) << want.message;
        ASSERT_EQ(got.failed, want.failed) << got.message << " / " << want.message;
        EXPECT_EQ(expected::Of(got), expected::Of(want));
        if (!want.failed) {
            const mxArray* result = got.outputs.at(0).get();
            EXPECT_EQ(mxGetClassID(result), mxGetClassID(want.outputs.at(0).get()));
            EXPECT_EQ(mexhost::dims_of(result), mexhost::dims_of(want.outputs.at(0).get()));
            EXPECT_EQ(Values(result), Values(want.outputs.at(0).get()));
        }
        ASSERT_EQ(string_form.calls.size(), cell_form.calls.size());
        for (std::size_t k = 0; k < cell_form.calls.size(); ++k)
            EXPECT_EQ(string_form.calls[k].texts, cell_form.calls[k].texts);
    }
}

TEST_F(StringArrays, AMissingStringEndsTheCallWithTheHostsMessageInInputOrder) {
    const Texts with_missing = {"N2", std::nullopt, "O2"};
    struct Case {
        const char* what;
        const catalogue::Entry& plugin;
        std::vector<Array> inputs;
        expected::Error message;
    } cases[] = {
        {"one text input", catalogue::hyxgGCGS, Inputs(mexhost::strings({1, 3}, with_missing)),
         expected::kMissingString},
        {"the second of two", catalogue::hyxgVFGSGS,
         Inputs(mexhost::text("N2"), mexhost::strings({3, 1}, with_missing)), expected::kMissingString},
        {"before a later input's class", catalogue::hyxgCVGST,
         Inputs(mexhost::strings({1, 3}, with_missing), mexhost::logicals({1, 1})), expected::kMissingString},
        {"before a later input's emptiness", catalogue::hyxgVFGSGS,
         Inputs(mexhost::cells({0, 0}, {}), mexhost::strings({1, 1}, {std::nullopt})), expected::kMissingString},
        {"after an earlier cell's refusal", catalogue::hyxgVFGSGS,
         Inputs(mexhost::cells({1, 1}, Inputs(mexhost::scalar(1))), mexhost::strings({1, 3}, with_missing)),
         expected::kCellNotText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = Call(c.plugin, c.inputs);
        EXPECT_TRUE(seen.outcome.failed);
        EXPECT_EQ(expected::Of(seen.outcome), c.message);
        EXPECT_TRUE(seen.calls.empty()) << "the library was called";
        ExpectLeftNothing(seen);
    }
}

TEST_F(StringArrays, EveryOtherInputKeepsItsMessage) {
    const catalogue::Entry& text_number = catalogue::hyxgCVGST;
    struct Case {
        const char* what;
        std::vector<Array> inputs;
        expected::Error message;
    } cases[] = {
        {"a string for a number", Inputs(mexhost::string_scalar("N2"), mexhost::string_scalar("300")),
         expected::NumericClass(text_number, 2)},
        {"a number for a text", Inputs(mexhost::scalar(1), mexhost::scalar(300)), expected::kNotCharsOrCells},
        {"a function handle for a text", Inputs(mexhost::function_handle(), mexhost::scalar(300)),
         expected::kNotCharsOrCells},
        {"a string inside a cell",
         Inputs(mexhost::cells({1, 1}, Inputs(mexhost::string_scalar("N2"))), mexhost::scalar(300)),
         expected::kCellNotText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = Call(text_number, c.inputs);
        EXPECT_EQ(expected::Of(seen.outcome), c.message);
        ExpectLeftNothing(seen);
    }
}

}  // namespace
