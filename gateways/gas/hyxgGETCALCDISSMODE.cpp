// hyxgGETCALCDISSMODE: the library's dissociation calculation mode.
// Example: m = hyxgGETCALCDISSMODE();  % 1-by-1 int32
// See also: hyxGETABSOLUTEGASCONSTANT
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxgGETCALCDISSMODE>(hyx::kNoErrorCheck);
