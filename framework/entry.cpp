// The one entry point of every plug-in: where the framework's failures
// become MATLAB's error, and where the library is pinned.
#include <mex.h>

#include "gateway.hpp"
#include "zorhyx6.h"

#include "loader.hpp"

#if defined(_WIN32)
#define HYX_ENTRY __declspec(dllexport)
#else
#define HYX_ENTRY __attribute__((visibility("default")))
#endif

namespace {

// ZORHYX6's settings, last error and gases belong to the process, yet the
// loader would unload the library with the last plug-in that uses it
// (`clear functions`, `clear mex`), and a gas identifier kept in a variable
// would then name another gas. Each plug-in, as it is loaded, pins the
// library for the life of the process; nothing is kept to remember it.
#if defined(_MSC_VER)
void PinLibrary();
// MSVC has no constructor attribute: the dynamic initialization of this
// variable, which the C runtime runs as the plug-in loads, calls it. (A
// pointer placed in the initializer section .CRT$XCU would be a variable
// that nothing refers to, which the optimizer and the linker may drop.)
const bool pinned_at_load = (PinLibrary(), true);
#else
__attribute__((constructor))
#endif
void PinLibrary() {
#if defined(_WIN32)
    // By the name the import library binds: the address of an import is the
    // plug-in's own stub, not a place in the library.
    HMODULE library;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"ZORHYX6.dll", &library);
#else
    // The file the loader took, found from one of its functions.
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&hyxGETLASTERROR), &info) == 0 || !info.dli_fname) return;
    if (void* library = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
#endif
}

}  // namespace

extern "C" HYX_ENTRY void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    // Serve(), the error boundary, has let go of every C++ object of the call
    // when it returns; only then may MATLAB's error call, which does not
    // return, end the call. Any exception other than the framework's own
    // failures leaves through here to the host unchanged. The text is an
    // argument, not the format: a % or \ in a library's text reaches the
    // user as it is.
    // The warning of failed elements comes the same way, once the call has
    // let go of its objects: a warning that the user made an error leaves
    // through MATLAB's error exit.
    hyx::Ending ending;
    if (!hyx::Serve(hyx::gateway, hyx::MexCall{nlhs, plhs, nrhs, prhs}, ending))
        mexErrMsgIdAndTxt(ending.error.id, "%s", ending.error.text);
    if (ending.warning.text) mexWarnMsgIdAndTxt(ending.warning.id, "%s", ending.warning.text);
}
