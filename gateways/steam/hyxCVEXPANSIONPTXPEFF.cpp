// hyxCVEXPANSIONPTXPEFF: Cv for an expansion, from p0, t0, x0, p1 and eff.
// Example: R = hyxCVEXPANSIONPTXPEFF(1, [300 350 400], 0, 0.1, 0.8);  % 1-by-3 double
// See also: hyxCVEXPANSIONPTPEFF, hyxTHERMCONDEXPANSIONPTXPEFF
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxCVEXPANSIONPTXPEFF>({"p0", "t0", "x0", "p1", "eff"}, hyx::kCheckErrors);
