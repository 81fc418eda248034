// hyxCVEXPANSIONPTPEFF: Cv for an expansion, from p0, t0, p1 and eff (no x0).
// Example: R = hyxCVEXPANSIONPTPEFF(1, 400, 0.1, [0.7; 0.8; 0.9]);  % 3-by-1 double
// See also: hyxCVEXPANSIONPTXPEFF, hyxTHERMCONDEXPANSIONPTPEFF
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxCVEXPANSIONPTPEFF>({"p0", "t0", "p1", "eff"}, hyx::kCheckErrors);
