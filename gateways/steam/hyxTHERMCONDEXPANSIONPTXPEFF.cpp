// hyxTHERMCONDEXPANSIONPTXPEFF: thermal conductivity for an expansion, from p0, t0, x0, p1 and eff.
// Example: R = hyxTHERMCONDEXPANSIONPTXPEFF(1, 400, 0, [0.1; 0.2], 0.8);  % 2-by-1 double
// See also: hyxTHERMCONDEXPANSIONPTPEFF, hyxTHERMCONDPTX
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxTHERMCONDEXPANSIONPTXPEFF>({"p0", "t0", "x0", "p1", "eff"}, hyx::kCheckErrors);
