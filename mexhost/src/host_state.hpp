// Internal to the host: the array representation and the state of the
// plug-in call in progress. libmx owns the one instance; libmex and the
// test-side library reach it through host_state(), so all three see the same
// bookkeeping however they were linked.
#pragma once

#include <array>
#include <bitset>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "matrix.h"

struct mxArray_tag {
    mxClassID cls = mxUNKNOWN_CLASS;
    bool complex = false;
    bool sparse = false;
    std::vector<mwSize> dims;
    // Numeric, logical and char data; for sparse arrays nzmax values.
    void* real = nullptr;
    void* imag = nullptr;
    // Sparse index vectors, kept so the layout is complete.
    mwIndex* ir = nullptr;
    mwIndex* jc = nullptr;
    mwSize nzmax = 0;
    // Cell elements; a cell owns what it holds.
    mxArray** cells = nullptr;
    // The cell holding this array, if any.
    mxArray* parent = nullptr;
    // An object (cls mxOBJECT_CLASS): its class name, "string" or
    // "MException"; a string array's elements in storage order, std::nullopt
    // for a missing one (<missing>); the properties that hold texts.
    std::string class_name;
    std::vector<std::optional<std::string>> strings;
    std::map<std::string, std::string> properties;
};

namespace mexhost {
namespace detail {

// Same order as mexhost::Api.
enum ApiIndex { kCalloc, kCreateNumericArray, kCreateString, kGetString, kApiCount };
// Same order as mexhost::Fault.
enum FaultKind { kNull, kThrowBadAlloc, kThrowForeign };

// The host's own exceptions, which a plug-in must let pass: a std::bad_alloc
// of the host's, as Octave's allocators throw, and a type that derives from
// nothing a plug-in knows, as a foreign C++ runtime's exception looks to it.
struct MEXHOST_API HostOutOfMemory : std::bad_alloc {
    const char* what() const noexcept override { return "mexhost: out of memory"; }
};
struct MEXHOST_API HostForeignException {
    int code = 0xE06D;
};

// The live arrays, kept by the page their header lies in. Arrays made one
// after another, as a cell's elements are, share a page, so going through a
// million of them in order looks up one table entry per page rather than a
// scattered one per array, and the pages looked up lately are remembered. A
// pointer is only compared, never followed.
class LiveArrays {
public:
    void insert(const mxArray* a) {
        auto bit = pages_[Page(a)][Slot(a)];
        if (!bit) ++count_;
        bit = true;
    }
    void erase(const mxArray* a) {
        if (!contains(a)) return;
        const auto page = pages_.find(Page(a));
        page->second.reset(Slot(a));
        if (page->second.none()) {
            Recent& recent = recent_[page->first % recent_.size()];
            if (recent.page == page->first) recent = {};
            pages_.erase(page);
        }
        --count_;
    }
    bool contains(const mxArray* a) const {
        if (Address(a) % kGrain != 0) return false;
        Recent& recent = recent_[Page(a) % recent_.size()];
        if (recent.page != Page(a)) {
            const auto page = pages_.find(Page(a));
            if (page == pages_.end()) return false;
            recent = {page->first, &page->second};
        }
        return recent.slots->test(Slot(a));
    }
    std::size_t size() const { return count_; }

private:
    static constexpr std::uintptr_t kPage = 4096;
    static constexpr std::uintptr_t kGrain = alignof(mxArray_tag);
    static std::uintptr_t Address(const mxArray* a) { return reinterpret_cast<std::uintptr_t>(a); }
    static std::uintptr_t Page(const mxArray* a) { return Address(a) / kPage; }
    static std::size_t Slot(const mxArray* a) { return Address(a) % kPage / kGrain; }

    static constexpr std::uintptr_t kNoPage = ~std::uintptr_t{0};
    using Slots = std::bitset<kPage / kGrain>;

    // Straight from malloc: a page's entry comes and goes with the arrays'
    // addresses, and must not count among a call's uses of operator new.
    template <typename T>
    struct FromMalloc {
        using value_type = T;
        FromMalloc() = default;
        template <typename U>
        FromMalloc(const FromMalloc<U>&) noexcept {}
        T* allocate(std::size_t n) {
            if (void* p = std::malloc(n * sizeof(T))) return static_cast<T*>(p);
            throw std::bad_alloc();
        }
        void deallocate(T* p, std::size_t) noexcept { std::free(p); }
        template <typename U>
        bool operator==(const FromMalloc<U>&) const noexcept { return true; }
        template <typename U>
        bool operator!=(const FromMalloc<U>&) const noexcept { return false; }
    };
    using Pages = std::unordered_map<std::uintptr_t, Slots, std::hash<std::uintptr_t>, std::equal_to<std::uintptr_t>,
                                     FromMalloc<std::pair<const std::uintptr_t, Slots>>>;

    Pages pages_;
    std::size_t count_ = 0;
    // Pages looked up lately, such as a cell's and its elements'. Map entries
    // keep their address when the table grows, so one stays valid until its
    // page's entry goes.
    struct Recent {
        std::uintptr_t page = kNoPage;
        const Slots* slots = nullptr;
    };
    mutable std::array<Recent, 8> recent_{};
};

struct ArmedFault {
    int k;  // the k-th call, from 1
    FaultKind kind;
};

// A warning of the call, as mexWarnMsgIdAndTxt gave it.
struct HostWarning {
    std::string identifier;
    std::string message;
};

struct HostState {
    // Every array and every mxCalloc block alive, so that a stale or foreign
    // pointer is reported instead of freed.
    LiveArrays live;
    std::unordered_map<void*, bool> blocks;  // block -> owned by the current call
    // The headers of the arrays destroyed last, not yet given back.
    std::array<mxArray*, 1024> retired{};
    std::size_t next_retired = 0;

    // The call in progress.
    bool active = false;
    std::jmp_buf* jump = nullptr;
    std::string message;
    std::string identifier;  // the error's, empty for mexErrMsgTxt
    std::vector<HostWarning> warnings;
    std::string misuse;
    mxArray** plhs = nullptr;
    std::size_t nplhs = 0;
    // Arrays the call created and has not destroyed or put into a cell.
    std::unordered_set<mxArray*> temporaries;

    // Fault injection: armed for the next call, then active during it.
    std::vector<ArmedFault> pending[kApiCount];
    std::vector<ArmedFault> armed[kApiCount];
    int calls[kApiCount] = {};
};

MEXHOST_API HostState& host_state();

// Records a plug-in's misuse of the API with the call's outcome (or prints
// it when no call is in progress).
MEXHOST_API void report_misuse(const std::string& what);

// Whether an error or warning identifier has MATLAB's form: two or more
// parts joined by colons, each of letters, digits and underscores and
// starting with a letter.
MEXHOST_API bool is_message_identifier(const char* id);

// Counts a call of api and says whether fault injection makes it fail;
// throws instead when the fault armed for it is a throw.
bool injected_failure(ApiIndex api);

// Starts a call: plhs is watched, arms become active, counters restart.
MEXHOST_API void begin_call(mxArray** plhs, std::size_t nplhs);
// Ends it: releases the call's temporaries and mxCalloc blocks and returns
// the outputs the caller now owns (none when the call failed).
MEXHOST_API std::vector<mxArray*> end_call(bool failed);

MEXHOST_API mxArray* create_function_handle();
// A string array of the dimensions, or null when elements does not hold one
// per element.
MEXHOST_API mxArray* create_string_array(mwSize ndim, const mwSize* dims,
                                         const std::vector<std::optional<std::string>>& elements);
// What mexCallMATLABWithTrap runs (objects.cpp).
MEXHOST_API mxArray* call_with_trap(int nlhs, mxArray** plhs, int nrhs, mxArray** prhs, const char* name);

// Within libmx: an array argument the caller may use, or a misuse reported
// under fn's name; a new array of the call, with zeroed storage for the
// classes that hold values (null when out of memory).
bool usable(const mxArray* a, const char* fn);
mxArray* new_array(mxClassID cls, std::vector<mwSize> dims);
bool normalized_dims(mwSize ndim, const mwSize* dims, const char* fn, std::vector<mwSize>& out);

}  // namespace detail
}  // namespace mexhost
