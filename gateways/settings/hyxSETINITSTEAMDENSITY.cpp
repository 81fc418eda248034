// hyxSETINITSTEAMDENSITY: sets the library's initial steam density.
// Example: R = hyxSETINITSTEAMDENSITY(hyxGETINITSTEAMDENSITY());  % 1-by-1 double
// See also: hyxGETINITSTEAMDENSITY
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETINITSTEAMDENSITY>({"r"}, hyx::kNoErrorCheck);
