// The gateway description: what makes one plug-in differ from the next.
// Each plug-in defines hyx::gateway with one of the description builders of
// the drivers (elementwise.hpp, parameterless.hpp, property_set.hpp); the
// entry point runs it.
#pragma once

#include <array>
#include <cstddef>

#include <mex.h>

#include "messages.hpp"
#include "numeric_cursors.hpp"
#include "zorhyx6.h"

namespace hyx {

enum class ElementType : unsigned char { Double, Long, Text };
enum class Result : unsigned char { Double, Int32, String };
enum class ErrorCheck : bool { Off, On };

// Whether the gateway asks the library for its last error after every call.
inline constexpr ErrorCheck kCheckErrors = ErrorCheck::On;
inline constexpr ErrorCheck kNoErrorCheck = ErrorCheck::Off;

struct Input {
    const char* name;  // printed in the class message
    ElementType type;
};

inline constexpr std::size_t kMaxInputs = 5;

// One call of mexFunction.
struct Call {
    int nlhs;
    mxArray** plhs;
    int nrhs;
    const mxArray** prhs;
};

class Arguments;
struct Gateway;

using Driver = void (*)(const Gateway&, const Call&);

// Where the library's results go: the return value for position k at
// element k of result; for a property-set function, property j at
// properties[j] + k * step.
struct Outputs {
    void* result;
    double* const* properties = nullptr;
    std::size_t step = 0;
};

// The element loop: calls the library function at each of count positions
// with the current element of every argument in input order, stores what it
// returns in outputs, makes the error check when the description asks for
// it, and advances every argument.
using Invoke = void (*)(const Gateway&, const Arguments&, std::size_t count, const Outputs&);

struct Gateway {
    const char* name;  // the MATLAB function, plug-in and library function
    std::array<Input, kMaxInputs> inputs;
    std::size_t input_count;
    Result result;
    ErrorCheck error_check;
    Driver driver;
    Invoke invoke;
};

// The description of the plug-in being built.
extern const Gateway gateway;

// What the drivers share.
void CheckInputCount(const Gateway& g, const Call& call);
// A new real numeric array of the result's class, or the output message.
mxArray* CreateOutput(const Gateway& g, mwSize dimension_count, const mwSize* dimensions);

// The library's error protocol: a non-zero last error code after a call
// ends the MATLAB call with the library's text. It runs after every element,
// so the success path is inline and the failure out of line.
[[noreturn]] void LibraryError(const Gateway& g, Long code);
inline void CheckLibraryError(const Gateway& g) {
    const Long code = hyxGETLASTERROR();
    if (code != 0) LibraryError(g, code);
}

// The message that ends a failed call; it outlives every C++ object of the
// call, so nothing needs destroying once MATLAB's error call has it.
struct ErrorText {
    const char* text = nullptr;
    msg::Message own;
};

// Runs g's driver. False, with error set, when the call fails with one of
// the framework's own failures; every other exception passes through.
bool Run(const Gateway& g, const Call& call, ErrorText& error);

}  // namespace hyx
