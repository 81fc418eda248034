// hyxDYNVISEXPANSIONPTPEFF: dynamic viscosity for an expansion, from p0, t0, p1 and eff (no x0).
// Example: R = hyxDYNVISEXPANSIONPTPEFF(1, [300 350; 400 450], 0.1, 0.8);  % 2-by-2 double
// See also: hyxDYNVISEXPANSIONPTXPEFF, hyxTHERMCONDEXPANSIONPTPEFF
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxDYNVISEXPANSIONPTPEFF>({"p0", "t0", "p1", "eff"}, hyx::kCheckErrors);
