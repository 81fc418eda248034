// hyxGETINITSTEAMDENSITY: the library's initial steam density.
// Example: r = hyxGETINITSTEAMDENSITY();  % 1-by-1 double
// See also: hyxSETINITSTEAMDENSITY
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETINITSTEAMDENSITY>(hyx::kNoErrorCheck);
