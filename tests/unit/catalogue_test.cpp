// Every plug-in of the catalogue against its entry: its name in its
// messages, its parameters and their names, its result, the export it calls
// and whether it checks the library's error. The entries give every fact;
// the table here adds only what no entry holds, a valid call's values.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <type_traits>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "expected_messages.hpp"
#include "support.hpp"

namespace {

using namespace hyxtest;
using catalogue::Driver;
using catalogue::Entry;
using catalogue::Type;

// One input of a valid call: a number, or a text for a text parameter.
struct Value {
    Value(double n) : number(n) {}
    Value(const char* t) : text(t) {}
    double number = NAN;
    const char* text = nullptr;
};

struct Oracle {
    const Entry* plugin;
    std::vector<Value> values;  // in input order
};

// A valid call of each plug-in. Gases 1 (N2) and 2 (O2) exist when it is made.
const Oracle kOracles[] = {
    {&catalogue::hyxCVEXPANSIONPTXPEFF, {2, 3, 4, 5, 6}},
    {&catalogue::hyxTHERMCONDEXPANSIONPTXPEFF, {2, 3, 4, 5, 6}},
    {&catalogue::hyxDYNVISEXPANSIONPTXPEFF, {2, 3, 4, 5, 6}},
    {&catalogue::hyxPRANDTLEEXPANSIONPTXPEFF, {2, 3, 4, 5, 6}},
    {&catalogue::hyxJOULETHOMPSONEXPANSIONPTXPEFF, {2, 3, 4, 5, 6}},
    {&catalogue::hyxCVEXPANSIONPTPEFF, {2, 3, 5, 6}},
    {&catalogue::hyxTHERMCONDEXPANSIONPTPEFF, {2, 3, 5, 6}},
    {&catalogue::hyxDYNVISEXPANSIONPTPEFF, {2, 3, 5, 6}},
    {&catalogue::hyxPRANDTLEEXPANSIONPTPEFF, {2, 3, 5, 6}},
    {&catalogue::hyxJOULETHOMPSONEXPANSIONPTPEFF, {2, 3, 5, 6}},
    {&catalogue::hyxJOULETHOMPSONPTX, {2, 3, 4}},
    {&catalogue::hyxTHERMCONDPTX, {2, 3, 4}},
    {&catalogue::hyxPRANDTLEPTX, {2, 3, 4}},
    {&catalogue::hyxRIRTL, {2, 3, 4}},
    {&catalogue::hyxR3PTR0, {2, 3, 4}},
    {&catalogue::hyxWATERSTATEAREAPH, {2, 3}},
    {&catalogue::hyxWATERSTATEAREA2, {2, 3}},
    {&catalogue::hyxWATERSTATEAREA, {2, 3}},
    {&catalogue::hyxPHASESTATEPT, {2, 3}},
    {&catalogue::hyxDPDTST, {3}},
    {&catalogue::hyxJOULETHOMPSONSST, {3}},
    {&catalogue::hyxVUSHCVWDERPTMSPT, {2, 3}},
    {&catalogue::hyxVUSHCVWDERPTPT, {2, 3}},
    {&catalogue::hyxVUSHCVWDERPTSST, {3}},
    {&catalogue::hyxgADDGASV, {1, 2, 0.5}},
    {&catalogue::hyxgCVIDT, {1, 300}},
    {&catalogue::hyxgCVGST, {"N2", 300}},
    {&catalogue::hyxgVFIDID, {1, 2}},
    {&catalogue::hyxgVFGSGS, {"N2", "O2"}},
    {&catalogue::hyxgMMID, {1}},
    {&catalogue::hyxgGCGS, {"N2"}},
    {&catalogue::hyxgNEWIDNAME, {"CO2"}},
    {&catalogue::hyxgIDNAME, {"N2"}},
    {&catalogue::hyxgDELETEGASID, {2}},
    {&catalogue::hyxgNEWID, {}},
    {&catalogue::hyxgDELETEGASES, {}},
    {&catalogue::hyxgGETCALCDISSMODE, {}},
    {&catalogue::hyxGETABSOLUTEGASCONSTANT, {}},
    {&catalogue::hyxSETTOLERANCEMODE, {3}},
    {&catalogue::hyxSETCHECKRANGEMODE, {3}},
    {&catalogue::hyxSETTOLERANCE, {0.5}},
    {&catalogue::hyxSETLASTERROR, {3}},
    {&catalogue::hyxSETMAXITERATION, {3}},
    {&catalogue::hyxSETDELTATS, {0.5}},
    {&catalogue::hyxSETDELTAPRESSURE, {0.5}},
    {&catalogue::hyxSETINITSTEAMDENSITY, {0.5}},
    {&catalogue::hyxGETLASTERROR, {}},
    {&catalogue::hyxGETINITSTEAMDENSITY, {}},
    {&catalogue::hyxGETTOLERANCE, {}},
    {&catalogue::hyxGETDELTAPRESSURE, {}},
    {&catalogue::hyxGETDELTATS, {}},
    {&catalogue::hyxGETLASTERRORDESCRIPTIONW, {}},
    {&catalogue::hyxGETHYXVERSION, {}},
    {&catalogue::hyxGETCHECKRANGEMODE, {}},
};

const Oracle* OracleOf(const Entry& plugin) {
    for (const Oracle& o : kOracles)
        if (o.plugin == &plugin) return &o;
    return nullptr;
}

bool HasPlugin(const Entry* e) {
    const auto& all = catalogue::kEntries;
    return e->driver != Driver::None && std::find(std::begin(all), std::end(all), e) != std::end(all);
}

// Each row is a valid call of a plug-in of the catalogue, one row a plug-in:
// a value for each input, a text exactly where the parameter is a text.
TEST(CatalogueOracle, EveryRowIsACallOfOnePlugIn) {
    std::set<const Entry*> seen;
    for (const Oracle& row : kOracles) {
        const Entry& e = *row.plugin;
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(HasPlugin(&e)) << "the row names no plug-in of the catalogue";
        EXPECT_TRUE(seen.insert(&e).second) << "a second row";
        ASSERT_EQ(row.values.size(), e.input_count);
        for (std::size_t k = 0; k < e.input_count; ++k)
            EXPECT_EQ(row.values[k].text != nullptr, e.inputs[k].type == Type::Text) << e.inputs[k].name;
    }
}

// A plug-in as a test parameter, named by its entry.
struct PlugIn {
    const Entry* entry;
};
void PrintTo(const PlugIn& p, std::ostream* os) { *os << p.entry->name; }
std::string Name(const ::testing::TestParamInfo<PlugIn>& info) { return info.param.entry->name; }

// Every entry with a plug-in, in catalogue order.
std::vector<PlugIn> PlugIns() {
    std::vector<PlugIn> plugins;
    for (const Entry* e : catalogue::kEntries)
        if (e->driver != Driver::None) plugins.push_back({e});
    return plugins;
}

// A plug-in's tests fail, all of them, while it has no row in the table.
class Catalogue : public LibraryTest, public ::testing::WithParamInterface<PlugIn> {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        oracle_ = OracleOf(Tested());
        ASSERT_NE(oracle_, nullptr) << Tested().name << " has no valid call in the table";
    }
    // The entry of the plug-in under test, and its valid call.
    const Entry& Tested() const { return *GetParam().entry; }
    const std::vector<Value>& ValidValues() const { return oracle_->values; }
    std::vector<Array> ValidInputs() const {
        std::vector<Array> inputs;
        for (const Value& v : ValidValues())
            inputs.push_back(v.text ? mexhost::text(v.text) : mexhost::scalar(v.number));
        return inputs;
    }
    int Outputs() const {
        return Tested().driver == Driver::PropertySet ? 1 + static_cast<int>(catalogue::kPropertyCount) : 1;
    }

private:
    const Oracle* oracle_ = nullptr;
};

TEST_P(Catalogue, InputCountMessage) {
    std::vector<Array> inputs = ValidInputs();
    inputs.push_back(mexhost::scalar(1));
    EXPECT_EQ(expected::Of(CallPlugin(Tested(), 1, Pointers(inputs))), expected::InputCount(Tested()));
}

TEST_P(Catalogue, EachInputRefusesAWrongClassByPositionAndName) {
    const Entry& e = Tested();
    for (std::size_t i = 0; i < e.input_count; ++i) {
        SCOPED_TRACE(e.inputs[i].name);
        std::vector<Array> inputs = ValidInputs();
        inputs[i] = mexhost::logicals({1, 1});
        const expected::Error message =
            e.inputs[i].type == Type::Text ? expected::kNotCharsOrCells : expected::NumericClass(e, i + 1);
        EXPECT_EQ(expected::Of(CallPlugin(e, Outputs(), Pointers(inputs))), message);
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_P(Catalogue, CallsItsExportWithItsArgumentsAndChecksAsTold) {
    const Entry& e = Tested();
    hyxgNEWIDNAME("N2");
    hyxgNEWIDNAME("O2");
    const std::vector<Array> inputs = ValidInputs();
    zorhyx6_test_journal(1);
    Outcome out = CallPlugin(e, Outputs(), Pointers(inputs));
    ASSERT_FALSE(out.failed) << out.message;

    const mxArray* result = out.outputs.at(0).get();
    switch (e.result) {
        case Type::Double: EXPECT_EQ(mxGetClassID(result), mxDOUBLE_CLASS); break;
        case Type::Long: EXPECT_EQ(mxGetClassID(result), mxINT32_CLASS); break;
        case Type::Text: EXPECT_TRUE(mxIsChar(result)); break;
    }
    if (e.result != Type::Text) {
        EXPECT_EQ(mexhost::dims_of(result), (mexhost::Dims{1, 1}));
    }

    const std::vector<LibraryCall> calls = Journal();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].number, e.number);
    ASSERT_EQ(calls[0].numbers.size(), e.input_count);
    for (std::size_t k = 0; k < e.input_count; ++k) {
        const Value& v = ValidValues().at(k);
        if (v.text) {
            EXPECT_EQ(calls[0].texts[k], v.text);
        } else {
            EXPECT_EQ(calls[0].numbers[k], v.number);
        }
    }
    // With the check: the last error code, and nothing more on success.
    // Without: no look at the library's error at all.
    const std::vector<int> expected =
        e.error_check ? std::vector<int>{e.number, catalogue::hyxGETLASTERROR.number} : std::vector<int>{e.number};
    EXPECT_EQ(ExportsCalled(), expected);
}

// Every plug-in answers the option 'OnError': one that takes it gives with
// 'nan' or 'error' what it gives without, with the same library calls and no
// warning; any other refuses it, saying why, before the library.
TEST_P(Catalogue, AnswersTheOnErrorOption) {
    const Entry& e = Tested();
    EXPECT_EQ(e.on_error == catalogue::OnError::Taken, expected::TakesOnError(e));
    hyxgNEWIDNAME("N2");
    hyxgNEWIDNAME("O2");
    const std::vector<Array> inputs = ValidInputs();
    zorhyx6_test_journal(1);
    const Outcome plain = CallPlugin(e, Outputs(), Pointers(inputs));
    const std::vector<int> calls = ExportsCalled();
    for (const char* value : {"nan", "ERROR"}) {
        SCOPED_TRACE(value);
        std::vector<Array> with = ValidInputs();
        with.push_back(mexhost::text("OnError"));
        with.push_back(mexhost::text(value));
        zorhyx6_test_journal(1);
        const Outcome out = CallPlugin(e, Outputs(), Pointers(with));
        if (!expected::TakesOnError(e)) {
            EXPECT_EQ(expected::Of(out), expected::OptionNotTaken(e));
            EXPECT_TRUE(Journal().empty());
            continue;
        }
        ASSERT_FALSE(out.failed) << out.message;
        EXPECT_TRUE(out.warnings.empty());
        EXPECT_EQ(ExportsCalled(), calls);
        ASSERT_EQ(out.outputs.size(), plain.outputs.size());
        for (std::size_t j = 0; j < out.outputs.size(); ++j) {
            EXPECT_EQ(mexhost::dims_of(out.outputs[j].get()), mexhost::dims_of(plain.outputs[j].get()));
            EXPECT_EQ(Values(out.outputs[j].get()), Values(plain.outputs[j].get()));
        }
    }
}

TEST_P(Catalogue, OutputMessage) {
    const std::vector<Array> inputs = ValidInputs();
    mexhost::fail_nth(Tested().result == Type::Text ? mexhost::Api::CreateString : mexhost::Api::CreateNumericArray, 1);
    EXPECT_EQ(expected::Of(CallPlugin(Tested(), Outputs(), Pointers(inputs))), expected::OutputMatrix(Tested()));
}

// The library's function of a number, found as MATLAB's loader finds it for a
// plug-in: on Windows by ordinal alone, elsewhere by the table's name.
void* ExportByNumber(int number, const char* name) {
#if defined(_WIN32)
    (void)name;
    HMODULE library = GetModuleHandleA("ZORHYX6.dll");
    return library ? reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(number))) : nullptr;
#else
    (void)number;
    return dlsym(RTLD_DEFAULT, name);
#endif
}

// Calls a function of the export table's type through a bare address, with
// numbers for its parameters: for the functions that take and give numbers.
template <class F>
struct Invoker {
    static constexpr bool kNumeric = false;
    static double Invoke(void*, const std::vector<double>&) { return NAN; }
};
template <class R, class... A>
struct Invoker<R (*)(A...)> {
    static constexpr bool kNumeric = std::is_arithmetic_v<R> && (std::is_arithmetic_v<A> && ...);
    static double Invoke(void* address, const std::vector<double>& args) {
        if constexpr (kNumeric) return Invoke(address, args, std::index_sequence_for<A...>{});
        else return NAN;
    }
    template <std::size_t... I>
    static double Invoke(void* address, const std::vector<double>& args, std::index_sequence<I...>) {
        return static_cast<double>(reinterpret_cast<R (*)(A...)>(address)(static_cast<A>(args.at(I))...));
    }
};

// An export of the library's declarations, callable by its address.
struct Direct {
    int number;
    const char* name;
    bool numeric;
    double (*invoke)(void*, const std::vector<double>&);
};
#define HYX_DIRECT(number, name) \
    {number, #name, Invoker<decltype(&::name)>::kNumeric, &Invoker<decltype(&::name)>::Invoke},
const Direct kDirect[] = {ZORHYX6_EXPORTS(HYX_DIRECT)};
#undef HYX_DIRECT

const Direct* DirectOf(const Entry& plugin) {
    for (const Direct& d : kDirect)
        if (d.number == plugin.number) return &d;
    return nullptr;
}

// The plug-ins of functions that take and give numbers alone.
std::vector<PlugIn> NumericPlugIns() {
    std::vector<PlugIn> plugins;
    for (const PlugIn& p : PlugIns()) {
        const Direct* direct = DirectOf(*p.entry);
        if (direct && direct->numeric) plugins.push_back(p);
    }
    return plugins;
}

using ByNumber = Catalogue;

// The plug-in computes what the library's function gives when it is called
// directly by its number, from the same library state.
TEST_P(ByNumber, GivesWhatItsExportGives) {
    const Entry& e = Tested();
    const Direct* direct = DirectOf(e);
    void* address = ExportByNumber(e.number, direct->name);
    ASSERT_NE(address, nullptr);

    std::vector<double> args;
    for (const Value& v : ValidValues()) args.push_back(v.number);
    auto fresh_library = [] {
        zorhyx6_test_reset();
        hyxgNEWIDNAME("N2");
        hyxgNEWIDNAME("O2");
    };
    fresh_library();
    const std::vector<Array> inputs = ValidInputs();
    Outcome out = CallPlugin(e, 1, Pointers(inputs));
    ASSERT_FALSE(out.failed) << out.message;
    fresh_library();
    EXPECT_EQ(mexhost::element(out.outputs.at(0).get(), 0), direct->invoke(address, args));
}

INSTANTIATE_TEST_SUITE_P(NumericPlugins, ByNumber, ::testing::ValuesIn(NumericPlugIns()), Name);

INSTANTIATE_TEST_SUITE_P(AllPlugins, Catalogue, ::testing::ValuesIn(PlugIns()), Name);

}  // namespace
