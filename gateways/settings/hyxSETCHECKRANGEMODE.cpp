// hyxSETCHECKRANGEMODE: sets the library's range-check mode.
// Example: R = hyxSETCHECKRANGEMODE(hyxGETCHECKRANGEMODE());  % 1-by-1 int32
// See also: hyxGETCHECKRANGEMODE
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETCHECKRANGEMODE>({"mode"}, hyx::kNoErrorCheck);
