// hyxPRANDTLEEXPANSIONPTXPEFF: Prandtl number for an expansion, from p0, t0, x0, p1 and eff.
// Example: R = hyxPRANDTLEEXPANSIONPTXPEFF(1, 400, 0, 0.1, [0.7 0.8 0.9]);  % 1-by-3 double
// See also: hyxPRANDTLEEXPANSIONPTPEFF, hyxPRANDTLEPTX
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxPRANDTLEEXPANSIONPTXPEFF>({"p0", "t0", "x0", "p1", "eff"}, hyx::kCheckErrors);
