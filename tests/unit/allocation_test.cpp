// What the drivers allocate: nothing per element, for numeric inputs
// nothing at all, for a text input a fixed number of mxCalloc blocks however
// many texts it holds, each freed before the call ends. And what a call ends
// in when one of the framework's own allocations fails.
//
// The drivers run in this program, linked from the framework's library, so
// that the counting operator new below sees every C++ allocation they make:
// a plug-in file carries its own C++ runtime. mxCalloc is counted by mexhost.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

#include "describe.hpp"
#include "expected_messages.hpp"
#include "support.hpp"

namespace {

bool counting = false;
long news = 0;
// When positive, the nothrow allocation of that number, counted from when it
// was set, fails. The framework takes its own objects with nothrow new.
long fail_nothrow_at = 0;

void* Allocate(std::size_t size) {
    if (counting) ++news;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Every form that takes memory from malloc gives it back to free, so that
// AddressSanitizer sees matching pairs.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (fail_nothrow_at > 0 && --fail_nothrow_at == 0) return nullptr;
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace hyxtest;

// The plug-ins' own gateways, as plugin.cpp describes them.
constexpr hyx::Gateway kThermCond = hyx::Describe<&::hyxTHERMCONDPTX, catalogue::hyxTHERMCONDPTX>();
constexpr hyx::Gateway kMolarMass = hyx::Describe<&::hyxgMMID, catalogue::hyxgMMID>();
constexpr hyx::Gateway kGasConstant = hyx::Describe<&::hyxgGCGS, catalogue::hyxgGCGS>();
constexpr hyx::Gateway kFractionOfGas = hyx::Describe<&::hyxgVFGSGS, catalogue::hyxgVFGSGS>();
constexpr hyx::Gateway kPropertySet = hyx::Describe<&::hyxVUSHCVWDERPTPT, catalogue::hyxVUSHCVWDERPTPT>();
constexpr int kAllOutputs = 1 + static_cast<int>(catalogue::kPropertyCount);  // the value and the properties

struct Allocations {
    long news;
    int callocs;
    long blocks_kept;  // mxCalloc blocks still held once the driver has returned
};

// One call of g's driver, as a plug-in's entry makes it, inside a call of
// mexhost; around(run) makes the driver's call, with what it wants around it.
template <class Around>
bool RunDriver(const hyx::Gateway& g, int nlhs, const std::vector<Array>& inputs, hyx::Ending& ending,
               Around around) {
    std::vector<const mxArray*> prhs = Pointers(inputs);
    std::vector<mxArray*> plhs(static_cast<std::size_t>(std::max(nlhs, 1)));
    bool ok = false;
    mexhost::as_call([&] {
        around([&] {
            ok = hyx::Serve(g, hyx::MexCall{nlhs, plhs.data(), static_cast<int>(prhs.size()), prhs.data()}, ending);
        });
    });
    return ok;
}

// What one successful call of g's driver allocates.
Allocations CallDriver(const hyx::Gateway& g, int nlhs, const std::vector<Array>& inputs) {
    Allocations a{};
    hyx::Ending ending;
    const bool ok = RunDriver(g, nlhs, inputs, ending, [&](auto run) {
        const auto blocks = static_cast<long>(mexhost::live_blocks());
        news = 0;
        counting = true;
        run();
        counting = false;
        a.news = news;
        a.blocks_kept = static_cast<long>(mexhost::live_blocks()) - blocks;
    });
    EXPECT_TRUE(ok) << ending.error.text;
    a.callocs = mexhost::calls_in_last_call(mexhost::Api::Calloc);
    return a;
}

struct Case {
    const char* what;
    const hyx::Gateway* gateway;
    int nlhs;
    std::function<std::vector<Array>(std::size_t n)> inputs;  // n elements
    int callocs;  // in a call, whatever n
};

Array Doubles(std::size_t n, double from) {
    return mexhost::numeric(mxDOUBLE_CLASS, {1, n}, std::vector<double>(n, from));
}

// Pressures of which one in ten, the first of each ten, is refused: a call
// of one element has its failure too, so that what the library may allocate
// for the text of the first is the same at 1 and at 50 elements.
Array OneInTenRefused(std::size_t n) {
    std::vector<double> p(n, 1);
    for (std::size_t k = 0; k < n; k += 10) p[k] = -1;
    return mexhost::numeric(mxDOUBLE_CLASS, {1, n}, p);
}

TEST(Allocations, NoneForNumericInputsAFixedNumberOfBlocksPerTextInput) {
    zorhyx6_test_reset();  // no journal: the library allocates nothing either
    const ZORLONG nitrogen = hyxgNEWIDNAME("N2");
    const Case cases[] = {
        {"doubles", &kThermCond, 1,
         [](std::size_t n) { return Inputs(Doubles(n, 1), Doubles(n, 300), Doubles(n, 0)); }, 0},
        {"mixed classes",
         &kThermCond, 1,
         [](std::size_t n) {
             return Inputs(mexhost::numeric(mxSINGLE_CLASS, {n, 1}, std::vector<double>(n, 1)),
                           mexhost::numeric(mxINT16_CLASS, {n, 1}, std::vector<double>(n, 300)), mexhost::scalar(0));
         },
         0},
        {"int32 identifiers", &kMolarMass, 1,
         [&](std::size_t n) {
             return Inputs(mexhost::numeric(mxINT32_CLASS, {1, n}, std::vector<double>(n, nitrogen)));
         },
         0},
        // The option's name and value are texts: a char row each, two
        // blocks each, whatever the elements; a failed element takes none.
        {"doubles with 'OnError', 'nan', one element in ten refused", &kThermCond, 1,
         [](std::size_t n) {
             return Inputs(OneInTenRefused(n), Doubles(n, 300), Doubles(n, 0), mexhost::text("OnError"),
                           mexhost::text("nan"));
         },
         4},
        {"property set, every output", &kPropertySet, kAllOutputs,
         [](std::size_t n) { return Inputs(Doubles(n, 1), Doubles(n, 300)); }, 0},
        {"property set, no output", &kPropertySet, 0,
         [](std::size_t n) { return Inputs(Doubles(n, 1), Doubles(n, 300)); }, 0},
        {"char matrix: its characters, then its rows", &kGasConstant, 1,
         [](std::size_t n) { return Inputs(mexhost::char_rows(std::vector<std::string>(n, "N2"))); }, 2},
        {"cell array: where each text begins, and the texts", &kGasConstant, 1,
         [](std::size_t n) {
             std::vector<Array> texts;
             for (std::size_t k = 0; k < n; ++k) texts.push_back(mexhost::text("N2"));
             return Inputs(mexhost::cells({n, 1}, std::move(texts)));
         },
         2},
        {"two text inputs", &kFractionOfGas, 1,
         [](std::size_t n) {
             std::vector<Array> texts;
             for (std::size_t k = 0; k < n; ++k) texts.push_back(mexhost::text("O2"));
             return Inputs(mexhost::cells({1, n}, std::move(texts)),
                           mexhost::char_rows(std::vector<std::string>(n, "N2")));
         },
         4},
    };
    constexpr std::size_t kMany = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Once first, so that the host's own tables have grown to size.
        CallDriver(*c.gateway, c.nlhs, c.inputs(kMany));
        const Allocations one = CallDriver(*c.gateway, c.nlhs, c.inputs(1));
        const Allocations many = CallDriver(*c.gateway, c.nlhs, c.inputs(kMany));
        EXPECT_EQ(one.callocs, c.callocs);
        EXPECT_EQ(many.callocs, c.callocs);
        EXPECT_EQ(one.blocks_kept, 0);
        EXPECT_EQ(many.blocks_kept, 0);
        EXPECT_EQ(many.news, one.news);
    }
    zorhyx6_test_reset();
}

// Each of the framework's own allocations in a call fails in turn. The call
// ends in the out-of-memory message, makes no library call, and lets go of
// whatever it had taken (LeakSanitizer, in the asan preset, would tell).
TEST(Allocations, OwnAllocationFailingEndsTheCallWithOutOfMemory) {
    const struct {
        const hyx::Gateway* gateway;
        int nlhs;
        std::function<std::vector<Array>()> inputs;
    } cases[] = {
        {&kThermCond, 1, [] { return Inputs(Doubles(3, 1), mexhost::scalar(300), Doubles(3, 0)); }},
        {&kThermCond, 1,
         [] {
             return Inputs(Doubles(3, 1), mexhost::scalar(300), Doubles(3, 0), mexhost::text("OnError"),
                           mexhost::text("nan"));
         }},
        {&kPropertySet, kAllOutputs, [] { return Inputs(Doubles(2, 1), Doubles(2, 300)); }},
        {&kGasConstant, 1, [] { return Inputs(mexhost::char_rows({"N2", "O2"})); }},
        {&kGasConstant, 1,
         [] { return Inputs(mexhost::cells({1, 2}, Inputs(mexhost::text("N2"), mexhost::text("O2")))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gateway->name);
        const expected::Error message = expected::OutOfMemory(*c.gateway);
        bool succeeded = false;
        for (long k = 1; k <= 20 && !succeeded; ++k) {
            SCOPED_TRACE(k);
            hyx::Ending ending;
            zorhyx6_test_reset();
            zorhyx6_test_journal(1);
            succeeded = RunDriver(*c.gateway, c.nlhs, c.inputs(), ending, [&](auto run) {
                fail_nothrow_at = k;
                run();
            });
            // Still armed: the call made fewer than k allocations of its own.
            const bool every_one_failed_once = fail_nothrow_at > 0;
            fail_nothrow_at = 0;
            if (succeeded) {
                EXPECT_TRUE(every_one_failed_once) << "the call succeeded with an allocation failed";
                EXPECT_GT(k, 1) << "the call takes nothing of its own";
            } else {
                EXPECT_EQ((expected::Error{ending.error.id, ending.error.text}), message);
                EXPECT_EQ(zorhyx6_test_journal_size(), 0) << "the library was called";
            }
        }
        EXPECT_TRUE(succeeded) << "no call got through";
    }
    zorhyx6_test_reset();
}

}  // namespace
