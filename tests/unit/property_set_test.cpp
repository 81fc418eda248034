// The property-set gateway: a function value and fourteen properties per
// element, as fifteen arrays of one shape.
#include <cmath>
#include <limits>

#include "expected_messages.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;

constexpr const catalogue::Entry& kPT = catalogue::hyxVUSHCVWDERPTPT;  // two inputs
constexpr const catalogue::Entry& kSST = catalogue::hyxVUSHCVWDERPTSST;  // one input
constexpr const catalogue::Entry& kMSPT = catalogue::hyxVUSHCVWDERPTMSPT;
// The function value, then the properties.
constexpr int kAllOutputs = 1 + static_cast<int>(catalogue::kPropertyCount);

class PropertySet : public LibraryTest {};

TEST_F(PropertySet, FifteenOutputsOfTheChosenShape) {
    const Array p = mexhost::numeric(mxDOUBLE_CLASS, {3, 1}, {1, 2, 3}), t = mexhost::scalar(300);
    Outcome out = CallPlugin(kPT, kAllOutputs, {p.get(), t.get()});
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), std::size_t{kAllOutputs});
    // The stand-in: value = export number + p + 2t; property j = value + 1000 j.
    for (std::size_t j = 0; j < kAllOutputs; ++j) {
        SCOPED_TRACE(j);
        const mxArray* a = out.outputs[j].get();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(mxGetClassID(a), mxDOUBLE_CLASS);
        EXPECT_EQ(mexhost::dims_of(a), (mexhost::Dims{3, 1}));
        std::vector<double> expected;
        for (double pk : {1, 2, 3}) expected.push_back(kPT.number + pk + 600 + 1000.0 * j);
        EXPECT_EQ(Values(a), expected);
    }
    const int last_error = catalogue::hyxGETLASTERROR.number;
    EXPECT_EQ(ExportsCalled(),
              (std::vector<int>{kPT.number, last_error, kPT.number, last_error, kPT.number, last_error}));
}

TEST_F(PropertySet, ConvertsEachInputToDouble) {
    const Array t = mexhost::numeric(mxSINGLE_CLASS, {2, 2}, {0.5, 1.5, 2.5, 3.5});
    Outcome out = CallPlugin(kSST, kAllOutputs, {t.get()});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(mexhost::dims_of(out.outputs[kAllOutputs - 1].get()), (mexhost::Dims{2, 2}));
    const double n = kSST.number;
    EXPECT_EQ(Values(out.outputs[0].get()), (std::vector<double>{n + 0.5, n + 1.5, n + 2.5, n + 3.5}));
}

TEST_F(PropertySet, WithoutOutputsReturnsTheValuesAlone) {
    const Array p = mexhost::row({1, 2}), t = mexhost::numeric(mxDOUBLE_CLASS, {2, 2}, {1, 2, 3, 4});
    Outcome out = CallPlugin(kMSPT, 0, {p.get(), t.get()});
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), 1u);  // the host offered one slot; nothing was written past it
    EXPECT_EQ(mexhost::dims_of(out.outputs[0].get()), (mexhost::Dims{2, 2}));
    const double n = kMSPT.number;
    EXPECT_EQ(Values(out.outputs[0].get()), (std::vector<double>{n + 1 + 2, n + 2 + 4, n + 2 + 6, n + 2 + 8}));
    EXPECT_EQ(mexhost::calls_in_last_call(mexhost::Api::CreateNumericArray), 1);
}

TEST_F(PropertySet, RefusesOtherOutputCounts) {
    const Array p = mexhost::scalar(1), t = mexhost::scalar(2);
    for (int nlhs : {1, 2, kAllOutputs - 1, kAllOutputs + 1}) {
        SCOPED_TRACE(nlhs);
        Outcome out = CallPlugin(kPT, nlhs, {p.get(), t.get()});
        EXPECT_EQ(expected::Of(out), expected::OutputCount(kPT));
    }
    EXPECT_EQ(expected::Of(CallPlugin(kSST, kAllOutputs, {p.get(), t.get()})), expected::InputCount(kSST));
    EXPECT_EQ(expected::Of(CallPlugin(kPT, kAllOutputs, {p.get(), mexhost::logicals({1, 1}).get()})),
              expected::NumericClass(kPT, 2));
    EXPECT_EQ(expected::Of(CallPlugin(kSST, 0, {mexhost::row({}).get()})), expected::ZeroSize(kSST));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PropertySet, NamesTheOutputItCouldNotCreate) {
    const Array t = mexhost::scalar(2);
    mexhost::fail_nth(mexhost::Api::CreateNumericArray, 1);
    EXPECT_EQ(expected::Of(CallPlugin(kSST, kAllOutputs, {t.get()})), expected::OutputMatrix(kSST));
    for (int j = 1; j < kAllOutputs; ++j) {
        SCOPED_TRACE(j);
        mexhost::fail_nth(mexhost::Api::CreateNumericArray, j + 1);
        Outcome out = CallPlugin(kSST, kAllOutputs, {t.get()});
        EXPECT_EQ(expected::Of(out), expected::OutputParameter(kSST, static_cast<std::size_t>(j)));
        EXPECT_EQ(mexhost::calls_in_last_call(mexhost::Api::CreateNumericArray), j + 1);  // none after it
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PropertySet, StopsWithTheLibraryText) {
    const Array p = mexhost::row({1, -1, 3}), t = mexhost::scalar(2);
    Outcome out = CallPlugin(kPT, kAllOutputs, {p.get(), t.get()});
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(CallsOf(kPT).size(), 2u);
    EXPECT_EQ(expected::Of(out), expected::Library(LibraryText()));
}

}  // namespace
