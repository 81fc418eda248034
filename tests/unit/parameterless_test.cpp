// The parameterless gateway: one library call, a 1-by-1 result or a string.
#include <cstring>

#include "expected_messages.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;

constexpr const catalogue::Entry& kTolerance = catalogue::hyxGETTOLERANCE;              // a double
constexpr const catalogue::Entry& kDescription = catalogue::hyxGETLASTERRORDESCRIPTIONW;  // a string

class Parameterless : public LibraryTest {};

TEST_F(Parameterless, RefusesInputsThenExtraOutputs) {
    const Array empty = mexhost::row({});
    for (int nlhs : {0, 1, 2}) {
        SCOPED_TRACE(nlhs);
        EXPECT_EQ(expected::Of(CallPlugin(kTolerance, nlhs, {empty.get()})), expected::InputCount(kTolerance));
    }
    EXPECT_EQ(expected::Of(CallPlugin(kTolerance, 2, {})), expected::OutputCount(kTolerance));
    EXPECT_EQ(expected::Of(CallPlugin(kDescription, 0, {empty.get()})), expected::InputCount(kDescription));
    EXPECT_EQ(expected::Of(CallPlugin(kDescription, 2, {})), expected::OutputCount(kDescription));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Parameterless, ReportsAResultItCouldNotCreate) {
    mexhost::fail_nth(mexhost::Api::CreateNumericArray, 1);
    EXPECT_EQ(expected::Of(CallPlugin(kTolerance, 1, {})), expected::OutputMatrix(kTolerance));
    mexhost::fail_nth(mexhost::Api::CreateNumericArray, 1);
    EXPECT_EQ(expected::Of(CallPlugin(catalogue::hyxgNEWID, 1, {})), expected::OutputMatrix(catalogue::hyxgNEWID));
    mexhost::fail_nth(mexhost::Api::CreateString, 1);
    EXPECT_EQ(expected::Of(CallPlugin(kDescription, 1, {})), expected::OutputMatrix(kDescription));
}

TEST_F(Parameterless, ReturnsOneByOneAlsoWithoutOutputs) {
    hyxSETDELTATS(0.25);
    Outcome out = CallPlugin(catalogue::hyxGETDELTATS, 0, {});
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), 1u);
    EXPECT_EQ(mexhost::dims_of(out.outputs[0].get()), (mexhost::Dims{1, 1}));
    EXPECT_EQ(mexhost::element(out.outputs[0].get(), 0), 0.25);
}

// Readers answer while an error is pending and never look at it; the last
// error code itself is a value, not a failure.
TEST_F(Parameterless, ReadersIgnoreThePendingError) {
    hyxSETLASTERROR(-3);
    zorhyx6_test_journal(1);
    Outcome code = CallPlugin(catalogue::hyxGETLASTERROR, 1, {});
    ASSERT_FALSE(code.failed) << code.message;
    EXPECT_EQ(mxGetClassID(code.outputs[0].get()), mxINT32_CLASS);
    EXPECT_EQ(mexhost::element(code.outputs[0].get(), 0), -3);
    Outcome version = CallPlugin(catalogue::hyxGETHYXVERSION, 1, {});
    ASSERT_FALSE(version.failed) << version.message;
    EXPECT_EQ(mexhost::element(version.outputs[0].get(), 0), 6.1);
    EXPECT_EQ(ExportsCalled(),
              (std::vector<int>{catalogue::hyxGETLASTERROR.number, catalogue::hyxGETHYXVERSION.number}));
}

TEST_F(Parameterless, LibraryTextBecomesAString) {
    hyxSETLASTERROR(4);
    Outcome out = CallPlugin(kDescription, 1, {});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_TRUE(mxIsChar(out.outputs[0].get()));
    char text[128];
    mxGetString(out.outputs[0].get(), text, sizeof text);
    EXPECT_STREQ(text, hyxGETLASTERRORDESCRIPTIONW());
    EXPECT_GT(std::strlen(text), 0u);
}

TEST_F(Parameterless, NoTextFromTheLibraryGivesAnEmptyString) {
    zorhyx6_test_description_null(1);
    Outcome out = CallPlugin(kDescription, 1, {});
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_TRUE(mxIsChar(out.outputs[0].get()));
    EXPECT_EQ(mxGetNumberOfElements(out.outputs[0].get()), 0u);
}

TEST_F(Parameterless, CheckedCallsStopWithTheLibraryTextAndKeepTheirEffect) {
    const catalogue::Entry& delete_gases = catalogue::hyxgDELETEGASES;
    hyxgNEWIDNAME("N2");
    zorhyx6_test_fail_next(delete_gases.number);
    Outcome out = CallPlugin(delete_gases, 1, {});
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(ExportsCalled(), (std::vector<int>{catalogue::hyxgNEWIDNAME.number, delete_gases.number,
                                                 catalogue::hyxGETLASTERROR.number,
                                                 catalogue::hyxGETLASTERRORTEXT.number}));
    EXPECT_EQ(expected::Of(out), expected::Library(LibraryText()));
    EXPECT_EQ(hyxgIDNAME("N2"), 0);  // deleted all the same

    zorhyx6_test_fail_next(catalogue::hyxgNEWID.number);
    out = CallPlugin(catalogue::hyxgNEWID, 1, {});
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(expected::Of(out), expected::Library(LibraryText()));
}

}  // namespace
