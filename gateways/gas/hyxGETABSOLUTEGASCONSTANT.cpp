// hyxGETABSOLUTEGASCONSTANT: the library's absolute gas constant.
// Example: R = hyxGETABSOLUTEGASCONSTANT();  % 1-by-1 double
// See also: hyxgGCGS, hyxgGETCALCDISSMODE
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETABSOLUTEGASCONSTANT>(hyx::kNoErrorCheck);
