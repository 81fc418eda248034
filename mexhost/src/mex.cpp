// libmex: the error exit of a plug-in call, its warnings, and calls of
// MATLAB functions.
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host_state.hpp"
#include "mex.h"

using namespace mexhost::detail;

namespace {

// The call in progress, or the process ends: MATLAB has these functions
// only inside a MEX function. An error call also needs the plug-in call's
// place to jump back to.
HostState& in_call(const char* fn, const char* text, bool jumps = false) {
    HostState& s = host_state();
    if (!s.active || (jumps && !s.jump)) {
        std::fprintf(stderr, "%s outside a plug-in call: %s\n", fn, text ? text : "(null)");
        std::abort();
    }
    return s;
}

// The format with its arguments, as printf makes it.
std::string formatted(const char* fn, const char* format, va_list args) {
    if (!format) {
        report_misuse(std::string(fn) + ": null format");
        return "";
    }
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    return text;
}

void check_identifier(const char* fn, const char* id) {
    if (!is_message_identifier(id))
        report_misuse(std::string(fn) + ": identifier '" + (id ? id : "(null)") +
                      "' is not of the form component:mnemonic (letters, digits, underscores)");
}

// Ends the call with the host's state holding its message; the jump skips
// no destructor of ours, as nothing in these frames needs destroying then.
[[noreturn]] void end_call_in_error(HostState& s) { std::longjmp(*s.jump, 1); }

}  // namespace

void mexErrMsgTxt(const char* message) {
    HostState& s = in_call("mexErrMsgTxt", message, true);
    if (!message) {
        report_misuse("mexErrMsgTxt: null message");
        message = "";
    }
    s.message = message;
    s.identifier.clear();
    end_call_in_error(s);
}

void mexErrMsgIdAndTxt(const char* errorid, const char* errormsg, ...) {
    HostState& s = in_call("mexErrMsgIdAndTxt", errormsg, true);
    check_identifier("mexErrMsgIdAndTxt", errorid);
    va_list args;
    va_start(args, errormsg);
    s.message = formatted("mexErrMsgIdAndTxt", errormsg, args);
    va_end(args);
    s.identifier = errorid ? errorid : "";
    end_call_in_error(s);
}

void mexWarnMsgIdAndTxt(const char* warningid, const char* warningmsg, ...) {
    HostState& s = in_call("mexWarnMsgIdAndTxt", warningmsg);
    check_identifier("mexWarnMsgIdAndTxt", warningid);
    va_list args;
    va_start(args, warningmsg);
    s.warnings.push_back({warningid ? warningid : "", formatted("mexWarnMsgIdAndTxt", warningmsg, args)});
    va_end(args);
}

mxArray* mexCallMATLABWithTrap(int nlhs, mxArray* plhs[], int nrhs, mxArray* prhs[], const char* functionName) {
    in_call("mexCallMATLABWithTrap", functionName);
    return call_with_trap(nlhs, plhs, nrhs, prhs, functionName);
}
