/* The MEX interface of mexhost, our own MEX host: the entry point a plug-in provides and the
 * calls it makes into the host, written from MATLAB's public documentation. */
#ifndef MEXHOST_MEX_H
#define MEXHOST_MEX_H

#include "matrix.h"

/* libmex's own exports; matrix.h's belong to libmx. */
#if defined(_WIN32)
#  if defined(MEXHOST_BUILDING_MEX)
#    define MEXHOST_MEX_API __declspec(dllexport)
#  else
#    define MEXHOST_MEX_API __declspec(dllimport)
#  endif
#else
#  define MEXHOST_MEX_API __attribute__((visibility("default")))
#endif

/* MATLAB's mex.h gives mexCallMATLABWithTrap the name of its version that
 * takes objects, as this one does (string arrays, MException), unless
 * MEX_DOUBLE_HANDLE is defined; libmex exports that name. */
#define mexCallMATLABWithTrap mexCallMATLABWithTrapWithObject

/* The formatted calls' formats are checked where the compiler can. */
#if defined(__GNUC__)
#  define MEXHOST_PRINTF(f, a) __attribute__((__format__(__printf__, f, a)))
#else
#  define MEXHOST_PRINTF(f, a)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Provided by every plug-in. */
void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

/* Reports the text as the call's error and does not return: the call ends
   here, and the host releases what the call took from mxCalloc and the
   arrays it created and did not return. */
MEXHOST_MEX_API void mexErrMsgTxt(const char *message);

/* As mexErrMsgTxt, with an identifier: the message is the format with its
   arguments, as printf makes it, and the identifier is the error's (MATLAB's
   MException identifier). An identifier has two or more parts joined by
   colons (component:mnemonic), each of letters, digits and underscores and
   starting with a letter; mexhost reports any other as a misuse of the call,
   which still ends with the message. */
MEXHOST_MEX_API void mexErrMsgIdAndTxt(const char *errorid, const char *errormsg, ...) MEXHOST_PRINTF(2, 3);

/* A warning with an identifier of the same form, the message formatted as
   printf does; the call goes on. mexhost records it for the test to read
   (mexhost::Outcome::warnings). */
MEXHOST_MEX_API void mexWarnMsgIdAndTxt(const char *warningid, const char *warningmsg, ...) MEXHOST_PRINTF(2, 3);

/* Calls the MATLAB function named with the nrhs inputs, for nlhs outputs
   into plhs. Null when it succeeds; when it fails, an MException object
   (its message in the property "message"), and the call goes on. The
   outputs and the MException are arrays of the call. mexhost runs cellstr
   of a string array alone; any other function gives an MException that says
   so. */
MEXHOST_MEX_API mxArray *mexCallMATLABWithTrap(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[],
                                               const char *functionName);

#ifdef __cplusplus
}
#endif

#endif
