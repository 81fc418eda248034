// hyxDYNVISEXPANSIONPTXPEFF: dynamic viscosity for an expansion, from p0, t0, x0, p1 and eff.
// Example: R = hyxDYNVISEXPANSIONPTXPEFF(single([1 2; 3 4]), 400, 0, 0.1, 0.8);  % 2-by-2 double
// See also: hyxDYNVISEXPANSIONPTPEFF, hyxTHERMCONDEXPANSIONPTXPEFF
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxDYNVISEXPANSIONPTXPEFF>({"p0", "t0", "x0", "p1", "eff"}, hyx::kCheckErrors);
