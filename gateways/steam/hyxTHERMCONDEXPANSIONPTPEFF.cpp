// hyxTHERMCONDEXPANSIONPTPEFF: thermal conductivity for an expansion, from p0, t0, p1 and eff (no x0).
// Example: R = hyxTHERMCONDEXPANSIONPTPEFF([1 2 3], [300 350 400], 0.1, 0.8);  % 1-by-3 double
// See also: hyxTHERMCONDEXPANSIONPTXPEFF, hyxTHERMCONDPTX
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxTHERMCONDEXPANSIONPTPEFF>({"p0", "t0", "p1", "eff"}, hyx::kCheckErrors);
