// hyxGETCHECKRANGEMODE: the library's range-check mode.
// Example: m = hyxGETCHECKRANGEMODE();  % 1-by-1 int32
// See also: hyxSETCHECKRANGEMODE
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETCHECKRANGEMODE>(hyx::kNoErrorCheck);
