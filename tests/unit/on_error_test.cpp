// The option 'OnError' after the inputs: how a trailing text is told from an
// input too many, and what 'nan' gives: NaN exactly at the elements whose
// library call failed, the call going on, one warning at its end.
#include <cmath>
#include <limits>
#include <string>

#include "expected_messages.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;
using mexhost::Dims;

constexpr const catalogue::Entry& kThermCond = catalogue::hyxTHERMCONDPTX;  // three inputs
constexpr const catalogue::Entry& kGasConstant = catalogue::hyxgGCGS;      // one text input
constexpr const catalogue::Entry& kPropertySet = catalogue::hyxVUSHCVWDERPTPT;
constexpr int kAllOutputs = 1 + static_cast<int>(catalogue::kPropertyCount);
const int kCheck = catalogue::hyxGETLASTERROR.number;
const int kText = catalogue::hyxGETLASTERRORTEXT.number;
const int kClear = catalogue::hyxSETLASTERROR.number;

class OnError : public LibraryTest {};

// What the library gives for one element, called directly, and its text
// when it refuses it.
struct Direct {
    double value;
    bool failed;
    std::string text;
};
Direct ThermCond(double p, double t, double x) {
    const double value = hyxTHERMCONDPTX(p, t, x);
    const bool failed = hyxGETLASTERROR() != 0;
    return {value, failed, failed ? hyxGETLASTERRORTEXT() : ""};
}

// A result of the option: the call as it is without it, the option with
// 'nan', or an error.
enum class Mode { AsWithout, Nan, Error };

TEST_F(OnError, IsToldFromAnInputTooManyByItsName) {
    using mexhost::scalar;
    using mexhost::text;
    const std::string long_name(70, 'n');
    const std::string quoted = std::string(60, 'n') + "...";
    struct Case {
        const char* what;
        const catalogue::Entry& plugin;
        std::vector<Array> extra;  // after a valid call's inputs
        Mode mode;
        expected::Error error;
    } cases[] = {
        {"'OnError', 'nan'", kThermCond, Inputs(text("OnError"), text("nan")), Mode::Nan, {}},
        {"any case", kThermCond, Inputs(text("oNeRRoR"), text("NaN")), Mode::Nan, {}},
        {"'error', the default", kThermCond, Inputs(text("OnError"), text("Error")), Mode::AsWithout, {}},
        {"string scalars", kThermCond, Inputs(mexhost::string_scalar("OnError"), mexhost::string_scalar("nan")),
         Mode::Nan, {}},
        {"trailing blanks cut, as a char row's text", kThermCond, Inputs(text("OnError "), text("nan  ")), Mode::Nan,
         {}},
        {"after a text input", kGasConstant, Inputs(text("OnError"), text("nan")), Mode::Nan, {}},
        {"a missing value", kThermCond, Inputs(text("OnError")), Mode::Error, expected::OptionValue(kThermCond)},
        {"another value", kThermCond, Inputs(text("OnError"), text("skip")), Mode::Error,
         expected::OptionValue(kThermCond)},
        {"a number as value", kThermCond, Inputs(text("OnError"), scalar(0)), Mode::Error,
         expected::OptionValue(kThermCond)},
        {"a value too many", kThermCond, Inputs(text("OnError"), text("nan"), text("nan")), Mode::Error,
         expected::OptionValue(kThermCond)},
        {"an unknown name", kThermCond, Inputs(text("OnErr"), text("nan")), Mode::Error,
         expected::OptionName(kThermCond, "OnErr")},
        {"a long unknown name, quoted in part", kThermCond, Inputs(text(long_name), scalar(1)), Mode::Error,
         expected::OptionName(kThermCond, quoted)},
        {"two texts more for a text input: a pair", kGasConstant, Inputs(text("O2"), text("CO2")), Mode::Error,
         expected::OptionName(kGasConstant, "O2")},
        // Without the name 'OnError' and its pair form, the count decides.
        {"a text more", kGasConstant, Inputs(text("O2")), Mode::Error, expected::InputCount(kGasConstant)},
        {"three texts more", kThermCond, Inputs(text("Foo"), text("nan"), text("x")), Mode::Error,
         expected::InputCount(kThermCond)},
        {"a number, then a text", kThermCond, Inputs(scalar(1), text("nan")), Mode::Error,
         expected::InputCount(kThermCond)},
        {"'OnError' in a cell", kThermCond, Inputs(mexhost::cells({1, 1}, Inputs(text("OnError"))), text("nan")),
         Mode::Error, expected::InputCount(kThermCond)},
        {"two rows of 'OnError'", kThermCond, Inputs(mexhost::char_rows({"OnError", "OnError"}), text("nan")),
         Mode::Error, expected::InputCount(kThermCond)},
        {"an empty char, 0-by-0", kThermCond, Inputs(mexhost::chars({0, 0}, ""), text("nan")), Mode::Error,
         expected::InputCount(kThermCond)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Element 2 of the first input fails for either plug-in.
        std::vector<Array> inputs =
            &c.plugin == &kThermCond ? Inputs(mexhost::row({1, -1, 2}), scalar(300), scalar(0))
                                     : Inputs(mexhost::cells({1, 3}, Inputs(text("N2"), text("X"), text("O2"))));
        for (Array& a : c.extra) inputs.push_back(std::move(a));
        zorhyx6_test_journal(1);
        const Outcome out = CallPlugin(c.plugin, 1, Pointers(inputs));
        switch (c.mode) {
            case Mode::Nan:
                ASSERT_FALSE(out.failed) << out.message;
                EXPECT_TRUE(std::isnan(mexhost::element(out.outputs.at(0).get(), 1)));
                EXPECT_EQ(out.warnings.size(), 1u);
                break;
            case Mode::AsWithout:
                EXPECT_EQ(expected::Of(out), expected::Library(LibraryText()));
                break;
            case Mode::Error:
                EXPECT_EQ(expected::Of(out), c.error);
                EXPECT_TRUE(Journal().empty()) << "the library was called";
                break;
        }
    }
}

// A 3-by-3 grid whose pressures are not all positive: with 'nan', NaN exactly
// where the library refused and its value elsewhere, one warning that names
// the first refused element, the last error 0 after the call; the first
// failure's text is taken when it happens, and every failure is followed by
// the last error set back to 0.
TEST_F(OnError, NanGivesNaNExactlyWhereTheLibraryFailedAndWarnsOnce) {
    const std::vector<double> p = {1, -1, 7, 2, 5, 0, 3, 6, 9};  // column-major: elements 2 and 6 refused
    const Array grid = mexhost::numeric(mxDOUBLE_CLASS, {3, 3}, p), t = mexhost::scalar(300),
                x = mexhost::scalar(0.5), name = mexhost::text("OnError"), nan = mexhost::text("nan");
    zorhyx6_test_journal(1);
    const Outcome out = CallPlugin(kThermCond, 1, {grid.get(), t.get(), x.get(), name.get(), nan.get()});
    const std::vector<int> exports = ExportsCalled();
    ASSERT_FALSE(out.failed) << out.message;
    EXPECT_EQ(hyxGETLASTERROR(), 0);

    const mxArray* result = out.outputs.at(0).get();
    EXPECT_EQ(mexhost::dims_of(result), (Dims{3, 3}));
    std::vector<int> expected_exports;
    std::string first_text;
    for (std::size_t k = 0; k < p.size(); ++k) {
        SCOPED_TRACE(k);
        const Direct one = ThermCond(p[k], 300, 0.5);
        const double got = mexhost::element(result, k);
        EXPECT_EQ(std::isnan(got), one.failed);
        if (!one.failed) {
            EXPECT_EQ(got, one.value);
        }
        expected_exports.insert(expected_exports.end(), {kThermCond.number, kCheck});
        if (one.failed && first_text.empty()) {
            first_text = one.text;
            expected_exports.push_back(kText);
        }
        if (one.failed) expected_exports.push_back(kClear);
    }
    EXPECT_EQ(exports, expected_exports);
    EXPECT_EQ(expected::WarningsOf(out),
              std::vector<expected::Error>{expected::ElementsFailed(kThermCond, 2, 9, 2, first_text)});

    // Without the option: the library's error, at the first refused element.
    zorhyx6_test_journal(1);
    const Outcome stopped = CallPlugin(kThermCond, 1, {grid.get(), t.get(), x.get()});
    EXPECT_EQ(expected::Of(stopped), expected::Library(first_text));
    EXPECT_EQ(CallsOf(kThermCond).size(), 2u);
    EXPECT_TRUE(stopped.warnings.empty());
}

// A property set's failed element is NaN in all fifteen outputs, and in the
// function values alone without output variables.
TEST_F(OnError, APropertySetGivesNaNInEveryOutput) {
    const Array p = mexhost::row({1, -1, 2}), t = mexhost::scalar(300), name = mexhost::text("OnError"),
                nan = mexhost::text("nan");
    for (int nlhs : {kAllOutputs, 0}) {
        SCOPED_TRACE(nlhs);
        const Outcome out = CallPlugin(kPropertySet, nlhs, {p.get(), t.get(), name.get(), nan.get()});
        ASSERT_FALSE(out.failed) << out.message;
        ASSERT_EQ(out.outputs.size(), static_cast<std::size_t>(std::max(nlhs, 1)));
        for (std::size_t j = 0; j < out.outputs.size(); ++j) {
            SCOPED_TRACE(j);
            const std::vector<double> values = Values(out.outputs[j].get());
            ASSERT_EQ(values.size(), 3u);
            EXPECT_EQ(values[0], kPropertySet.number + 1 + 600 + 1000.0 * j);
            EXPECT_TRUE(std::isnan(values[1]));
            EXPECT_EQ(values[2], kPropertySet.number + 2 + 600 + 1000.0 * j);
        }
        EXPECT_EQ(out.warnings.size(), 1u);
    }
}

// Every element failing, the library giving no text: all NaN, and the
// warning says there was none.
TEST_F(OnError, EveryElementFailingWithoutATextIsCountedAndSaidSo) {
    zorhyx6_test_error_text_null(1);
    const Array t = mexhost::row({NAN, INFINITY}), name = mexhost::text("OnError"), nan = mexhost::text("nan");
    const Outcome out = CallPlugin(catalogue::hyxDPDTST, 1, {t.get(), name.get(), nan.get()});
    ASSERT_FALSE(out.failed) << out.message;
    for (double v : Values(out.outputs.at(0).get())) EXPECT_TRUE(std::isnan(v));
    EXPECT_EQ(expected::WarningsOf(out),
              std::vector<expected::Error>{expected::ElementsFailed(
                  catalogue::hyxDPDTST, 2, 2, 1, "the library's error 1, without a text")});
}

}  // namespace
