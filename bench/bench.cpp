// Cost per element of the gateways in mexhost, side by side with a bare
// loop that makes the same library calls and the same error check.
//
// Each benchmark times, in every iteration, one call of the plug-in and one
// run of its bare loop, in alternating order, so that both see the same
// machine; it reports the median of each per element and their ratio.
//
//   build/default/bench/hyx_bench                  all cases
//   build/default/bench/hyx_bench --cases          their names
//   build/default/bench/hyx_bench --once NAME      one call and one bare loop of
//                                                  case NAME, for callgrind
//
// The bare loop does what a minimal hand-written MEX function would: it
// creates its output as MATLAB arrays, reads the inputs in place and calls
// the library once per element. For text inputs it takes each text from the
// array into one buffer used again for the next, as the least MEX file
// would. The cases ending in _at_hand compare the same call with a loop that
// is handed the texts as C strings made beforehand: the library's calls
// alone, without what taking the texts from MATLAB arrays costs.
//
// Only the export table's declarations are used of the library, so this
// builds and runs against a real ZORHYX6 too. The plug-ins are named by their
// catalogue entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "mexhost.hpp"
#include "zorhyx6.h"

namespace {

constexpr std::size_t kNumbers = 1000000;
constexpr std::size_t kTexts = 1000000;
constexpr std::size_t kProperties = catalogue::kPropertyCount;

using Inputs = std::vector<const mxArray*>;

// The minimal MEX: every input has the output's element count, and a
// library error ends the loop (a null result).
template <class R>
mxArray* CreateOutput(std::size_t n) {
    const mwSize dims[2] = {1, n};
    return mxCreateNumericArray(2, dims, std::is_same_v<R, double> ? mxDOUBLE_CLASS : mxINT32_CLASS, mxREAL);
}

mxArray* Failed(mxArray* output) {
    mxDestroyArray(output);
    return nullptr;
}

// The library function F over inputs stored as S..., each element cast to
// F's parameter type, as a C programmer would write it.
template <auto F, class... S>
struct BareLoop;

template <class R, class... A, R (*F)(A...), class... S>
struct BareLoop<F, S...> {
    template <std::size_t... I>
    __attribute__((noinline)) static mxArray* Over(const Inputs& in, std::index_sequence<I...>) {
        const std::size_t n = mxGetNumberOfElements(in[0]);
        mxArray* output = CreateOutput<R>(n);
        R* result = static_cast<R*>(mxGetData(output));
        const std::tuple<const S*...> data{static_cast<const S*>(mxGetData(in[I]))...};
        for (std::size_t k = 0; k < n; ++k) {
            result[k] = F(static_cast<A>(std::get<I>(data)[k])...);
            if (hyxGETLASTERROR() != 0) return Failed(output);
        }
        return output;
    }
    static mxArray* Run(const Inputs& in) { return Over(in, std::index_sequence_for<S...>{}); }
};

// Scalar p and x, as most calls pass them, with an array t.
__attribute__((noinline)) mxArray* BareThermCondScalars(const Inputs& in) {
    const std::size_t n = mxGetNumberOfElements(in[1]);
    mxArray* output = CreateOutput<double>(n);
    double* result = static_cast<double*>(mxGetData(output));
    const double p = *static_cast<const double*>(mxGetData(in[0]));
    const double* t = static_cast<const double*>(mxGetData(in[1]));
    const double x = *static_cast<const double*>(mxGetData(in[2]));
    for (std::size_t k = 0; k < n; ++k) {
        result[k] = hyxTHERMCONDPTX(p, t[k], x);
        if (hyxGETLASTERROR() != 0) return Failed(output);
    }
    return output;
}

// The property set: fifteen outputs, the library writing fourteen of them.
__attribute__((noinline)) mxArray* BarePropertySet(const Inputs& in) {
    const std::size_t n = mxGetNumberOfElements(in[0]);
    mxArray* output = CreateOutput<double>(n);
    mxArray* properties[kProperties];
    double* property[kProperties];
    for (std::size_t j = 0; j < kProperties; ++j) {
        properties[j] = CreateOutput<double>(n);
        property[j] = static_cast<double*>(mxGetData(properties[j]));
    }
    double* value = static_cast<double*>(mxGetData(output));
    const double* p = static_cast<const double*>(mxGetData(in[0]));
    const double* t = static_cast<const double*>(mxGetData(in[1]));
    bool failed = false;
    for (std::size_t k = 0; k < n && !failed; ++k) {
        value[k] = hyxVUSHCVWDERPTPT(p[k], t[k], property[0] + k, property[1] + k, property[2] + k,
                                     property[3] + k, property[4] + k, property[5] + k, property[6] + k,
                                     property[7] + k, property[8] + k, property[9] + k, property[10] + k,
                                     property[11] + k, property[12] + k, property[13] + k);
        failed = hyxGETLASTERROR() != 0;
    }
    for (mxArray* a : properties) mxDestroyArray(a);
    return failed ? Failed(output) : output;
}

// hyxTHERMCONDPTX over three arrays, a failed element made NaN as the
// option 'OnError', 'nan' does: the first failure's text copied, the last
// error set back to 0 after each.
__attribute__((noinline)) mxArray* BareThermCondNan(const Inputs& in) {
    const std::size_t n = mxGetNumberOfElements(in[0]);
    mxArray* output = CreateOutput<double>(n);
    double* result = static_cast<double*>(mxGetData(output));
    const double* p = static_cast<const double*>(mxGetData(in[0]));
    const double* t = static_cast<const double*>(mxGetData(in[1]));
    const double* x = static_cast<const double*>(mxGetData(in[2]));
    std::size_t failed = 0;
    char first[256] = "";
    for (std::size_t k = 0; k < n; ++k) {
        result[k] = hyxTHERMCONDPTX(p[k], t[k], x[k]);
        if (hyxGETLASTERROR() != 0) {
            result[k] = std::numeric_limits<double>::quiet_NaN();
            if (failed++ == 0) std::snprintf(first, sizeof first, "%s", hyxGETLASTERRORTEXT());
            hyxSETLASTERROR(0);
        }
    }
    benchmark::DoNotOptimize(first);
    return output;
}

// Texts taken from the input as the least MEX file would take them (as
// bench/octave/bare_gcgs.cpp does): each into one buffer used again for the
// next, a char matrix's rows with trailing blanks cut. What this adds to
// BareTextsAtHand is what mexhost's functions cost.
__attribute__((noinline)) mxArray* BareTexts(const Inputs& in) {
    const mxArray* texts = in[0];
    std::vector<char> text;
    if (mxIsChar(texts)) {
        const std::size_t rows = mxGetM(texts), columns = mxGetN(texts);
        std::vector<char> all(rows * columns + 1);
        text.resize(columns + 1);
        if (mxGetString(texts, all.data(), static_cast<mwSize>(all.size())) != 0) return nullptr;
        mxArray* output = CreateOutput<double>(rows);
        double* result = static_cast<double*>(mxGetData(output));
        for (std::size_t i = 0; i < rows; ++i) {
            std::size_t length = columns;
            for (std::size_t j = 0; j < columns; ++j) text[j] = all[i + j * rows];
            while (length > 0 && text[length - 1] == ' ') --length;
            text[length] = '\0';
            result[i] = hyxgGCGS(text.data());
            if (hyxGETLASTERROR() != 0) return Failed(output);
        }
        return output;
    }
    const std::size_t n = mxGetNumberOfElements(texts);
    mxArray* output = CreateOutput<double>(n);
    double* result = static_cast<double*>(mxGetData(output));
    for (std::size_t k = 0; k < n; ++k) {
        const mxArray* cell = mxGetCell(texts, static_cast<mwIndex>(k));
        if (!cell || !mxIsChar(cell)) return Failed(output);
        text.resize(std::max(text.size(), mxGetNumberOfElements(cell) + 1));
        if (mxGetString(cell, text.data(), static_cast<mwSize>(text.size())) != 0) return Failed(output);
        result[k] = hyxgGCGS(text.data());
        if (hyxGETLASTERROR() != 0) return Failed(output);
    }
    return output;
}

// Texts already at hand as C strings.
__attribute__((noinline)) mxArray* BareTextsAtHand(const std::vector<const char*>& texts) {
    mxArray* output = CreateOutput<double>(texts.size());
    double* result = static_cast<double*>(mxGetData(output));
    for (std::size_t k = 0; k < texts.size(); ++k) {
        result[k] = hyxgGCGS(texts[k]);
        if (hyxGETLASTERROR() != 0) return Failed(output);
    }
    return output;
}

std::vector<double> Ramp(std::size_t n, double from) {
    std::vector<double> v(n);
    for (std::size_t k = 0; k < n; ++k) v[k] = from + static_cast<double>(k % 1000) / 8;
    return v;
}

mexhost::Array Row(mxClassID cls, std::size_t n, double from) { return mexhost::numeric(cls, {1, n}, Ramp(n, from)); }

// One case: a plug-in, its inputs and the bare loop that does its work.
struct Case {
    std::string name;
    const catalogue::Entry* plugin;
    int nlhs;
    std::size_t elements;
    std::vector<mexhost::Array> inputs;
    std::function<mxArray*(const Inputs&)> bare;

    Inputs Pointers() const {
        Inputs p;
        for (const mexhost::Array& a : inputs) p.push_back(a.get());
        return p;
    }
};

std::vector<Case>& Cases() {
    static std::vector<Case> cases = [] {
        const std::size_t n = kNumbers;
        std::vector<Case> c;
        auto add = [&](std::string name, const catalogue::Entry& plugin, int nlhs, std::size_t elements,
                       std::vector<mexhost::Array> inputs, std::function<mxArray*(const Inputs&)> bare) {
            c.push_back(Case{std::move(name), &plugin, nlhs, elements, std::move(inputs), std::move(bare)});
        };
        auto inputs = [](auto... a) {
            std::vector<mexhost::Array> v;
            (v.push_back(std::move(a)), ...);
            return v;
        };
        add("double_1", catalogue::hyxDPDTST, 1, n, inputs(Row(mxDOUBLE_CLASS, n, 300)),
            BareLoop<&hyxDPDTST, double>::Run);
        add("double_3", catalogue::hyxTHERMCONDPTX, 1, n,
            inputs(Row(mxDOUBLE_CLASS, n, 0.5), Row(mxDOUBLE_CLASS, n, 300), Row(mxDOUBLE_CLASS, n, 0)),
            BareLoop<&hyxTHERMCONDPTX, double, double, double>::Run);
        add("double_3_scalar_p_x", catalogue::hyxTHERMCONDPTX, 1, n,
            inputs(mexhost::scalar(0.5), Row(mxDOUBLE_CLASS, n, 300), mexhost::scalar(0)), BareThermCondScalars);
        // The option 'OnError', 'nan': with no element failing, and with one
        // in ten refused (a pressure of -1), against a loop that does what
        // the option does.
        const auto on_error = [] { return std::make_pair(mexhost::text("OnError"), mexhost::text("nan")); };
        {
            auto [name, value] = on_error();
            add("double_3_on_error_nan", catalogue::hyxTHERMCONDPTX, 1, n,
                inputs(Row(mxDOUBLE_CLASS, n, 0.5), Row(mxDOUBLE_CLASS, n, 300), Row(mxDOUBLE_CLASS, n, 0),
                       std::move(name), std::move(value)),
                BareThermCondNan);
        }
        {
            std::vector<double> p = Ramp(n, 0.5);
            for (std::size_t k = 9; k < n; k += 10) p[k] = -1;
            auto [name, value] = on_error();
            add("double_3_on_error_nan_1_in_10", catalogue::hyxTHERMCONDPTX, 1, n,
                inputs(mexhost::numeric(mxDOUBLE_CLASS, {1, n}, p), Row(mxDOUBLE_CLASS, n, 300),
                       Row(mxDOUBLE_CLASS, n, 0), std::move(name), std::move(value)),
                BareThermCondNan);
        }
        add("double_5", catalogue::hyxCVEXPANSIONPTXPEFF, 1, n,
            inputs(Row(mxDOUBLE_CLASS, n, 10), Row(mxDOUBLE_CLASS, n, 300), Row(mxDOUBLE_CLASS, n, 0),
                   Row(mxDOUBLE_CLASS, n, 1), Row(mxDOUBLE_CLASS, n, 0.5)),
            BareLoop<&hyxCVEXPANSIONPTXPEFF, double, double, double, double, double>::Run);
        add("mixed_single_int16_uint8", catalogue::hyxTHERMCONDPTX, 1, n,
            inputs(Row(mxSINGLE_CLASS, n, 0.5), Row(mxINT16_CLASS, n, 300), Row(mxUINT8_CLASS, n, 0)),
            BareLoop<&hyxTHERMCONDPTX, float, std::int16_t, std::uint8_t>::Run);
        // Gas identifiers come back from the library as int32.
        const double nitrogen = hyxgNEWIDNAME("N2");
        add("int32_identifiers", catalogue::hyxgMMID, 1, n,
            inputs(mexhost::numeric(mxINT32_CLASS, {1, n}, std::vector<double>(n, nitrogen))),
            BareLoop<&hyxgMMID, std::int32_t>::Run);
        add("property_set_15_outputs", catalogue::hyxVUSHCVWDERPTPT, 1 + static_cast<int>(kProperties), n,
            inputs(Row(mxDOUBLE_CLASS, n, 0.5), Row(mxDOUBLE_CLASS, n, 300)), BarePropertySet);

        // Texts: a gas name per row of a char matrix, or per cell.
        const std::string gas = "N2";
        std::vector<std::string> rows(kTexts, gas);
        const auto cell_row = [&gas] {
            std::vector<mexhost::Array> cells;
            for (std::size_t k = 0; k < kTexts; ++k) cells.push_back(mexhost::text(gas));
            return mexhost::cells({1, kTexts}, std::move(cells));
        };
        add("char_matrix_rows", catalogue::hyxgGCGS, 1, kTexts, inputs(mexhost::char_rows(rows)), BareTexts);
        add("cell_array_texts", catalogue::hyxgGCGS, 1, kTexts, inputs(cell_row()), BareTexts);
        // The same, against the texts at hand as C strings.
        static std::vector<const char*> texts(kTexts, "N2");
        const auto at_hand = [](const Inputs&) { return BareTextsAtHand(texts); };
        add("char_matrix_rows_at_hand", catalogue::hyxgGCGS, 1, kTexts, inputs(mexhost::char_rows(rows)), at_hand);
        add("cell_array_texts_at_hand", catalogue::hyxgGCGS, 1, kTexts, inputs(cell_row()), at_hand);
        return c;
    }();
    return cases;
}

mexhost::Plugin& LoadedPlugin(const catalogue::Entry& plugin) {
    static std::vector<std::pair<const catalogue::Entry*, std::unique_ptr<mexhost::Plugin>>> loaded;
    for (auto& [entry, file] : loaded)
        if (entry == &plugin) return *file;
    const std::string path = std::string(HYX_PLUGIN_DIR) + "/" + plugin.name + HYX_PLUGIN_SUFFIX;
    loaded.emplace_back(&plugin, std::make_unique<mexhost::Plugin>(path));
    return *loaded.back().second;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void SideBySide(benchmark::State& state, const Case* c) {
    using Clock = std::chrono::steady_clock;
    mexhost::Plugin& plugin = LoadedPlugin(*c->plugin);
    const Inputs inputs = c->Pointers();
    std::vector<double> gateway, bare;
    bool gateway_first = true;
    for (auto _ : state) {
        double gateway_s = 0, bare_s = 0;
        auto run_gateway = [&] {
            const auto start = Clock::now();
            mexhost::Outcome out = plugin.call(c->nlhs, inputs);
            gateway_s = std::chrono::duration<double>(Clock::now() - start).count();
            if (out.failed) state.SkipWithError(out.message.c_str());
        };
        auto run_bare = [&] {
            const auto start = Clock::now();
            mxArray* out = c->bare(inputs);
            bare_s = std::chrono::duration<double>(Clock::now() - start).count();
            if (!out) state.SkipWithError("the library reported an error in the bare loop");
            mxDestroyArray(out);
        };
        if (gateway_first) run_gateway(), run_bare();
        else run_bare(), run_gateway();
        gateway_first = !gateway_first;
        state.SetIterationTime(gateway_s);
        gateway.push_back(gateway_s);
        bare.push_back(bare_s);
    }
    if (gateway.empty()) return;
    const double n = static_cast<double>(c->elements);
    const double g = Median(gateway), b = Median(bare);
    state.counters["ns_per_element"] = g / n * 1e9;
    state.counters["bare_ns_per_element"] = b / n * 1e9;
    state.counters["ratio"] = g / b;
    // What the host's allocator gave during the last call: a text cursor
    // takes a fixed number of blocks, however many texts its input holds.
    state.counters["mxCalloc_per_element"] = mexhost::calls_in_last_call(mexhost::Api::Calloc) / n;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c->elements));
}

// One plug-in call and one bare loop, nothing else: callgrind's inclusive
// counts for mexFunction and for the bare loop, divided by the elements,
// give the instructions per element of each.
int Once(const std::string& name) {
    for (const Case& c : Cases()) {
        if (c.name != name) continue;
        const Inputs inputs = c.Pointers();
        mexhost::Plugin& plugin = LoadedPlugin(*c.plugin);
        const mexhost::Outcome out = plugin.call(c.nlhs, inputs);
        mxArray* bare = c.bare(inputs);
        const bool ok = !out.failed && bare;
        mxDestroyArray(bare);
        std::printf("elements %zu\n", c.elements);
        if (!ok) std::fprintf(stderr, "hyx_bench: %s failed: %s\n", name.c_str(), out.message.c_str());
        return ok ? 0 : 1;
    }
    std::fprintf(stderr, "hyx_bench: no case %s\n", name.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--cases") == 0) {
        for (const Case& c : Cases()) std::printf("%s\n", c.name.c_str());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0) return Once(argv[2]);

    for (const Case& c : Cases())
        benchmark::RegisterBenchmark(c.name.c_str(), SideBySide, &c)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
