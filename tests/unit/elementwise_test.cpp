// The element-wise gateway, driven through built plug-ins in mexhost.
#include <cmath>
#include <limits>

#include "expected_messages.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;
using mexhost::Dims;

constexpr const catalogue::Entry& kThermCond = catalogue::hyxTHERMCONDPTX;  // three inputs
constexpr const catalogue::Entry& kLastError = catalogue::hyxGETLASTERROR;
constexpr const catalogue::Entry& kLastErrorText = catalogue::hyxGETLASTERRORTEXT;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// What the stand-in library gives for hyxTHERMCONDPTX.
double ThermCond(double p, double t, double x) { return kThermCond.number + p + 2 * t + 3 * x; }

class Elementwise : public LibraryTest {};

struct PairingCase {
    const char* what;
    Array p, t, x;
    Dims dims;
    // The arguments of each library call, in order.
    std::vector<std::vector<double>> calls;
};

TEST_F(Elementwise, PairsElementsAndTakesTheShapeOfTheFirstLargestInput) {
    PairingCase cases[] = {
        {"scalars pair with every element", mexhost::scalar(0.5), mexhost::numeric(mxDOUBLE_CLASS, {2, 2}, {1, 2, 3, 4}),
         mexhost::scalar(7), {2, 2}, {{0.5, 1, 7}, {0.5, 2, 7}, {0.5, 3, 7}, {0.5, 4, 7}}},
        {"1-by-3 and 3-by-1 pair element by element; the first gives the shape", mexhost::row({1, 2, 3}),
         mexhost::numeric(mxDOUBLE_CLASS, {3, 1}, {4, 5, 6}), mexhost::scalar(0), {1, 3}, {{1, 4, 0}, {2, 5, 0}, {3, 6, 0}}},
        {"a shorter input repeats its last element", mexhost::row({1, 2}), mexhost::row({4, 5, 6}), mexhost::row({7, 8, 9}),
         {1, 3}, {{1, 4, 7}, {2, 5, 8}, {2, 6, 9}}},
        {"equal counts: the earlier input's shape wins", mexhost::numeric(mxDOUBLE_CLASS, {2, 3}, {1, 2, 3, 4, 5, 6}),
         mexhost::numeric(mxDOUBLE_CLASS, {3, 2}, {1, 2, 3, 4, 5, 6}), mexhost::scalar(0), {2, 3},
         {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}, {6, 6, 0}}},
        {"an N-D input gives an N-D result", mexhost::scalar(1), mexhost::row({1, 2}),
         mexhost::numeric(mxDOUBLE_CLASS, {2, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8}), {2, 2, 2},
         {{1, 1, 1}, {1, 2, 2}, {1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 2, 6}, {1, 2, 7}, {1, 2, 8}}},
    };
    for (const PairingCase& c : cases) {
        SCOPED_TRACE(c.what);
        zorhyx6_test_journal(1);
        Outcome out = CallPlugin(kThermCond, 1, {c.p.get(), c.t.get(), c.x.get()});
        ASSERT_FALSE(out.failed) << out.message;
        const mxArray* result = out.outputs.at(0).get();
        EXPECT_EQ(mxGetClassID(result), mxDOUBLE_CLASS);
        EXPECT_EQ(mexhost::dims_of(result), c.dims);
        std::vector<double> expected;
        std::vector<std::vector<double>> seen;
        for (const auto& args : c.calls) expected.push_back(ThermCond(args[0], args[1], args[2]));
        for (const LibraryCall& call : CallsOf(kThermCond)) seen.push_back(call.numbers);
        EXPECT_EQ(seen, c.calls);
        EXPECT_EQ(Values(result), expected);
    }
}

TEST_F(Elementwise, ChecksTheLibraryErrorAfterEveryCall) {
    const Array p = mexhost::scalar(1), t = mexhost::row({1, 2}), x = mexhost::scalar(0);
    ASSERT_FALSE(CallPlugin(kThermCond, 1, {p.get(), t.get(), x.get()}).failed);
    EXPECT_EQ(ExportsCalled(),
              (std::vector<int>{kThermCond.number, kLastError.number, kThermCond.number, kLastError.number}));
}

TEST_F(Elementwise, StopsWithTheLibraryTextAtTheFailingElement) {
    const Array p = mexhost::scalar(1), t = mexhost::row({1, 2, kNaN, 4, 5}), x = mexhost::scalar(0);
    Outcome out = CallPlugin(kThermCond, 1, {p.get(), t.get(), x.get()});
    ASSERT_TRUE(out.failed);
    EXPECT_EQ(CallsOf(kThermCond).size(), 3u);
    EXPECT_EQ(CallsOf(kLastErrorText).size(), 1u);
    EXPECT_EQ(expected::Of(out), expected::Library(LibraryText()));
    EXPECT_TRUE(out.misuse.empty()) << out.misuse;
}

// The library's text is no format: a % or \ in it reaches the user as it is.
TEST_F(Elementwise, ALibraryTextWithPercentAndBackslashReachesTheUserUnchanged) {
    const Array gas = mexhost::text("100%s\\n%d\\");
    Outcome out = CallPlugin(catalogue::hyxgGCGS, 1, {gas.get()});
    EXPECT_EQ(expected::Of(out), expected::Library("ZORHYX6 hyxgGCGS: unknown gas \"100%s\\n%d\\\"."));
}

// MATLAB shows no error for a missing text: the call must still fail.
TEST_F(Elementwise, ALibraryErrorWithoutATextEndsTheCallWithItsCode) {
    zorhyx6_test_error_text_null(1);
    const Array p = mexhost::scalar(1), t = mexhost::row({1, kNaN, 3}), x = mexhost::scalar(0);
    Outcome out = CallPlugin(kThermCond, 1, {p.get(), t.get(), x.get()});
    ASSERT_TRUE(out.failed);
    EXPECT_EQ(expected::Of(out), expected::LibraryWithoutText(kThermCond, 1));  // 1: not a finite number
}

TEST_F(Elementwise, WithoutTheCheckStoresEveryResultAndNeverReadsTheError) {
    hyxSETLASTERROR(7);
    zorhyx6_test_journal(1);
    const Array mode = mexhost::numeric(mxINT8_CLASS, {1, 4}, {1, 2, 3, 4});
    Outcome out = CallPlugin(catalogue::hyxSETTOLERANCEMODE, 1, {mode.get()});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(mxGetClassID(out.outputs[0].get()), mxINT32_CLASS);
    EXPECT_EQ(Values(out.outputs[0].get()), (std::vector<double>{0, 1, 2, 3}));  // each the previous mode
    EXPECT_EQ(ExportsCalled(), std::vector<int>(4, catalogue::hyxSETTOLERANCEMODE.number));
}

TEST_F(Elementwise, ConvertsEachInputForItsParameter) {
    // Equal values of other classes give the same results as doubles.
    const Array p = mexhost::numeric(mxINT32_CLASS, {1, 1}, {2}), t = mexhost::numeric(mxSINGLE_CLASS, {1, 1}, {0.5}),
                x = mexhost::numeric(mxUINT64_CLASS, {1, 1}, {3});
    Outcome out = CallPlugin(kThermCond, 1, {p.get(), t.get(), x.get()});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(Values(out.outputs[0].get()), std::vector<double>{ThermCond(2, 0.5, 3)});

    // A double of 2.9 reaches a long parameter as 2.
    const Array iterations = mexhost::row({2.9, -2.9});
    ASSERT_FALSE(CallPlugin(catalogue::hyxSETMAXITERATION, 0, {iterations.get()}).failed);
    const auto calls = CallsOf(catalogue::hyxSETMAXITERATION);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].numbers, std::vector<double>{2});
    EXPECT_EQ(calls[1].numbers, std::vector<double>{-2});
}

// The loop runs over the concrete cursor classes when every input is a
// double or stored as its parameter's own type (int32 for a long), and over
// the cursor interface otherwise: the library sees the same calls either way.
TEST_F(Elementwise, EveryMixOfClassesMakesTheSameCalls) {
    const ZORLONG target = hyxgNEWIDNAME("N2"), source = hyxgNEWIDNAME("O2");
    auto ids = [](mxClassID cls, ZORLONG id) { return mexhost::numeric(cls, {1, 2}, {double(id), double(id)}); };
    struct {
        const char* what;
        mxClassID target, source, amount;
    } cases[] = {
        {"all double", mxDOUBLE_CLASS, mxDOUBLE_CLASS, mxDOUBLE_CLASS},
        {"identifiers int32, amount double", mxINT32_CLASS, mxINT32_CLASS, mxDOUBLE_CLASS},
        {"identifiers int32, amount single", mxINT32_CLASS, mxINT32_CLASS, mxSINGLE_CLASS},
        {"one identifier int32, one double", mxINT32_CLASS, mxDOUBLE_CLASS, mxDOUBLE_CLASS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zorhyx6_test_journal(1);
        const Array t = ids(c.target, target), s = ids(c.source, source);
        const Array amount = mexhost::numeric(c.amount, {1, 2}, {0.5, 2});
        Outcome out = CallPlugin(catalogue::hyxgADDGASV, 1, {t.get(), s.get(), amount.get()});
        ASSERT_FALSE(out.failed) << out.message;
        EXPECT_EQ(mexhost::dims_of(out.outputs[0].get()), (Dims{1, 2}));
        const auto calls = CallsOf(catalogue::hyxgADDGASV);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].numbers, (std::vector<double>{double(target), double(source), 0.5}));
        EXPECT_EQ(calls[1].numbers, (std::vector<double>{double(target), double(source), 2}));
    }
}

TEST_F(Elementwise, ResultGoesToTheFirstSlotAlsoWithoutOutputs) {
    const Array t = mexhost::scalar(3);
    Outcome out = CallPlugin(catalogue::hyxJOULETHOMPSONSST, 0, {t.get()});
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), 1u);
    EXPECT_EQ(Values(out.outputs[0].get()), std::vector<double>{catalogue::hyxJOULETHOMPSONSST.number + 3.0});
}

struct RefusalCase {
    const char* what;
    const catalogue::Entry& plugin;
    int nlhs;
    std::vector<Array> inputs;
    expected::Error message;
};

// Every refusal of the gateway itself, before any library call.
TEST_F(Elementwise, RefusesBadCallsWithItsMessagesBeforeCallingTheLibrary) {
    using mexhost::scalar;
    const catalogue::Entry& one_input = catalogue::hyxDPDTST;
    const catalogue::Entry& long_input = catalogue::hyxSETMAXITERATION;
    const catalogue::Entry& setter = catalogue::hyxSETTOLERANCE;
    const catalogue::Entry& five_inputs = catalogue::hyxCVEXPANSIONPTXPEFF;
    RefusalCase cases[] = {
        {"too many inputs, too many outputs", kThermCond, 2, Inputs(scalar(1), scalar(2), scalar(3), scalar(4)),
         expected::InputCount(kThermCond)},
        {"one-input gateway", one_input, 1, Inputs(scalar(1), scalar(2)), expected::InputCount(one_input)},
        {"two outputs", kThermCond, 2, Inputs(scalar(1), scalar(2), scalar(3)), expected::OutputCount(kThermCond)},
        {"logical input 2, char input 3", kThermCond, 1,
         Inputs(scalar(1), mexhost::logicals({1, 1}), mexhost::text("x")), expected::NumericClass(kThermCond, 2)},
        {"char input 3", kThermCond, 1, Inputs(scalar(1), scalar(2), mexhost::text("x")),
         expected::NumericClass(kThermCond, 3)},
        {"cell, for a long parameter", long_input, 1, Inputs(mexhost::cells({1, 1}, Inputs(scalar(1)))),
         expected::NumericClass(long_input, 1)},
        {"struct", catalogue::hyxRIRTL, 1, Inputs(scalar(1), scalar(2), mexhost::structure()),
         expected::NumericClass(catalogue::hyxRIRTL, 3)},
        {"function handle", five_inputs, 1,
         Inputs(scalar(1), scalar(2), scalar(3), scalar(4), mexhost::function_handle()),
         expected::NumericClass(five_inputs, 5)},
        {"sparse: its data holds only the non-zero elements", kThermCond, 1,
         Inputs(scalar(1), mexhost::sparse(1000, 1000), scalar(3)), expected::SparseInput(kThermCond, 2)},
        {"sparse logical: the class first, as full() of it is no number", kThermCond, 1,
         Inputs(scalar(1), mexhost::sparse_logicals(1, 1), scalar(3)), expected::NumericClass(kThermCond, 2)},
        {"sparse logical, for a long parameter", long_input, 1, Inputs(mexhost::sparse_logicals(2, 2)),
         expected::NumericClass(long_input, 1)},
        {"every input empty", kThermCond, 1,
         Inputs(mexhost::row({}), mexhost::numeric(mxINT8_CLASS, {0, 3}, {}), mexhost::row({})),
         expected::ZeroSize(kThermCond)},
        {"one input empty among others: nothing to pair it with", kThermCond, 1,
         Inputs(scalar(1), mexhost::row({}), mexhost::row({1, 2})), expected::ZeroSize(kThermCond)},
        {"empty setter", setter, 0, Inputs(mexhost::row({})), expected::ZeroSize(setter)},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        zorhyx6_test_journal(1);
        Outcome out = CallPlugin(c.plugin, c.nlhs, Pointers(c.inputs));
        EXPECT_TRUE(out.failed);
        EXPECT_EQ(expected::Of(out), c.message);
        EXPECT_TRUE(Journal().empty());
        EXPECT_TRUE(out.misuse.empty()) << out.misuse;
    }
}

TEST_F(Elementwise, ReportsAnOutputItCouldNotCreate) {
    const Array p = mexhost::scalar(1), t = mexhost::scalar(2), x = mexhost::scalar(3);
    mexhost::fail_nth(mexhost::Api::CreateNumericArray, 1);
    Outcome out = CallPlugin(kThermCond, 1, {p.get(), t.get(), x.get()});
    EXPECT_EQ(expected::Of(out), expected::OutputMatrix(kThermCond));

    const catalogue::Entry& long_result = catalogue::hyxWATERSTATEAREAPH;
    mexhost::fail_nth(mexhost::Api::CreateNumericArray, 1);
    out = CallPlugin(long_result, 1, {p.get(), t.get()});
    EXPECT_EQ(expected::Of(out), expected::OutputMatrix(long_result));
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
