// Internals shared by the stand-in's source files: what the catalogue says
// about each export, the error protocol and the call journal.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "catalogue.hpp"
#include "zorhyx6.h"

namespace zorhyx6 {

// Error codes of the stand-in; README.md lists them.
enum : ZORLONG {
    kNotFinite = 1,
    kNotPositivePressure = 2,
    kOutOfRange = 3,
    kUnknownGasId = 4,
    kUnknownGasName = 5,
    kNullPointer = 6,
    kEmptyGas = 7,
    kNoGasIdLeft = 8,
    kInjected = 9,
};

// ---- The catalogue's view of each export ---------------------------------------

// Each export's number, name and parameters with their roles: its catalogue
// entry, catalogue::<name>.
using Export = catalogue::Entry;

// Bit k set: parameter k is a pressure, which must be > 0.
constexpr unsigned pressure_mask(const Export& e) {
    unsigned mask = 0;
    for (std::size_t k = 0; k < e.input_count; ++k)
        if (e.inputs[k].role == catalogue::Role::Pressure) mask |= 1u << k;
    return mask;
}

// ---- Error protocol ---------------------------------------------------------

// The last error code and its text. A refused argument's text is made only
// when it is read, from the export, the argument and what is wrong with it:
// a refusal then costs about what a call that succeeds costs, as a caller
// that goes on after failed elements reads only the first text.
struct LastError {
    ZORLONG code = 0;
    std::string text;
    const Export* refused = nullptr;  // an argument's refusal whose text is not made yet
    int argument = 0;
    const char* what = nullptr;
    // The text, made now if it is pending.
    const std::string& Text();
};
extern LastError last_error;

// A property or gas function that succeeds clears the last error.
inline void succeed() {
    last_error.code = 0;
    last_error.text.clear();
    last_error.refused = nullptr;
}

// Sets code and "ZORHYX6 <name>: <what>."
void refuse(const Export& e, ZORLONG code, const std::string& what);
// Sets code and "ZORHYX6 <name>: argument #<k+1> (<parameter>) <what>."
void refuse_argument(const Export& e, int k, ZORLONG code, const char* what);

std::string number_text(double value);

// ---- Journal and injected failures ------------------------------------------

// One input argument as the caller passed it.
struct CallArg {
    CallArg(double n) : number(n) {}
    CallArg(ZORLONG n) : number(n) {}
    CallArg(const char* t) : text(t), is_text(true) {}
    double number = 0;
    const char* text = nullptr;
    bool is_text = false;
};

// True while the journal records or a failure is armed (zorhyx6_test_fail_next).
extern bool hooks_on;

// Records the call if the journal is on; true if this call is the one to fail.
bool enter_hooked(const Export& e, std::initializer_list<CallArg> args);

// Sets the injected failure of export e as its last error.
void inject_failure(const Export& e);

// The hooks' part of one call. An injected failure is set when the call ends,
// after the call has done its work and computed its result.
class Entered {
public:
    explicit Entered(const Export* failing) : failing_(failing) {}
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
    ~Entered() { now(); }
    // Sets the injected failure at once: for the exports that return the
    // last error's text, which must not change after they took it.
    void now() {
        if (failing_) inject_failure(*failing_);
        failing_ = nullptr;
    }

private:
    const Export* failing_;
};

// Every export starts with this; with no hooks it is one test of a flag.
template <class... A>
[[nodiscard]] inline Entered enter(const Export& e, A... args) {
    if (!hooks_on) return Entered(nullptr);
    return Entered(enter_hooked(e, {CallArg(args)...}) ? &e : nullptr);
}

// ---- Gases ------------------------------------------------------------------

void reset_gases();

}  // namespace zorhyx6
