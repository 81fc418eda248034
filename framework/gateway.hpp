// The gateway: a plug-in's catalogue entry and how to run it. Each plug-in
// defines hyx::gateway with hyx::Describe (describe.hpp), from the entry of
// its name; the entry point serves every call with it.
#pragma once

#include <cstddef>

#include <mex.h>

// The cursors read an input's real parts through mxGetData, which holds
// them alone only in the separate-complex API. MATLAB's headers define
// MX_HAS_INTERLEAVED_COMPLEX to 1 for the interleaved one (mex -R2018a and
// later); its complex inputs would be read as real and imaginary parts in
// turn.
#if defined(MX_HAS_INTERLEAVED_COMPLEX) && MX_HAS_INTERLEAVED_COMPLEX
#error "hyx is built for MATLAB's separate-complex API: build with mex -R2017b, or define MATLAB_DEFAULT_RELEASE=R2017b"
#endif

#include "catalogue.hpp"
#include "messages.hpp"
#include "numeric_cursors.hpp"

namespace hyx {

using catalogue::Type;

// The arguments of one call of mexFunction.
struct MexCall {
    int nlhs;
    mxArray** plhs;
    int nrhs;
    const mxArray** prhs;
};

class Arguments;
struct Gateway;

// The elements of a call with 'OnError', 'nan' whose library call failed:
// how many of how many, and the first one's position and library text,
// copied when it failed, as much as fits.
struct FailedElements {
    std::size_t count = 0;
    std::size_t of = 0;     // the call's element count
    std::size_t first = 0;  // the first failed element's linear index, from 1
    char text[256] = {};
};

// Where the library's results go: the return value for position k at
// element k of result; for a property-set function, property j at
// properties[j] + k * step. With 'OnError', 'nan', failed counts the failed
// elements, which get NaN everywhere; without, failed is null and a failed
// element ends the call.
struct Outputs {
    void* result;
    double* const* properties = nullptr;
    std::size_t step = 0;
    FailedElements* failed = nullptr;
};

// A driver: checks the call, creates the cursors and the outputs and runs
// the element loop (elementwise.hpp, parameterless.hpp, property_set.hpp);
// with 'OnError', 'nan', it counts the failed elements in failed.
using DriverFunction = void (*)(const Gateway&, const MexCall&, FailedElements& failed);

// The element loop: calls the library function at each of count positions
// with the current element of every argument in input order, stores what it
// returns in outputs, makes the error check when the entry asks for it, and
// advances every argument.
using ElementLoop = void (*)(const Gateway&, const Arguments&, std::size_t count, const Outputs&);

struct Gateway : catalogue::Entry {
    DriverFunction run;  // the entry's driver
    ElementLoop loop;    // deduced from the library function's type
};

// The description of the plug-in being built.
extern const Gateway gateway;

// What the drivers share.

// What a call does when the library reports an error for an element: end
// the call with the library's text, or, with 'OnError', 'nan', give the
// element NaN and go on.
enum class OnErrorMode { Stop, Nan };
// Checks the number of inputs and reads the option 'OnError' after them
// (options.cpp); throws the input-count message or one of the option's.
OnErrorMode CheckInputs(const Gateway& g, const MexCall& call);
// Where the drivers' loop counts failed elements in the mode.
inline FailedElements* FailedIn(OnErrorMode mode, FailedElements& failed) {
    return mode == OnErrorMode::Nan ? &failed : nullptr;
}
// A new real numeric array of the result's class, or the output message.
mxArray* CreateOutput(const Gateway& g, mwSize dimension_count, const mwSize* dimensions);
// A new char row holding text, or the output message.
mxArray* CreateText(const Gateway& g, const char* text);

// The library's error protocol: a non-zero last error code after the call
// for element k ends the MATLAB call with the library's text, or, with
// 'OnError', 'nan' (out.failed), makes the element NaN in every output,
// counts it and sets the library's last error back to 0, so that the next
// element's check reads its own call. It runs after every element, so the
// success path is inline, the same in both modes, and the failure out of
// line.
// What the check needs beyond the element's position: the loop keeps it on
// its stack, whose address costs no register across the library's calls.
struct ErrorCheck {
    const Gateway& g;
    const Outputs& out;
};
void ElementError(const ErrorCheck& check, Long code, std::size_t k);
inline void CheckLibraryError(const ErrorCheck& check, std::size_t k) {
    const Long code = hyxGETLASTERROR();
    if (code != 0) ElementError(check, code, k);
}

// A message that ends a call or comes with its end, and its identifier; text
// is null when there is none. It outlives every C++ object of the call, so
// nothing needs destroying once MATLAB's error call has it.
struct Report {
    const char* id = nullptr;
    const char* text = nullptr;
    msg::Message message{};  // where a text of the framework's is built
};

// How a call ends: with its error, if it failed; with its warning, if it
// succeeded with failed elements.
struct Ending {
    Report error;
    Report warning;
};

// The error boundary: serves one call with g's driver. False, with
// ending.error set, when the call fails with one of the framework's own
// failures; every other exception passes through. True when it succeeds,
// with ending.warning set when elements failed under 'OnError', 'nan'.
bool Serve(const Gateway& g, const MexCall& call, Ending& ending);

}  // namespace hyx
