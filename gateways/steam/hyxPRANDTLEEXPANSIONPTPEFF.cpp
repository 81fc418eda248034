// hyxPRANDTLEEXPANSIONPTPEFF: Prandtl number for an expansion, from p0, t0, p1 and eff (no x0).
// Example: R = hyxPRANDTLEEXPANSIONPTPEFF(5, 400, uint8([1 2 3]), 0.8);  % 1-by-3 double
// See also: hyxPRANDTLEEXPANSIONPTXPEFF, hyxPRANDTLEPTX
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxPRANDTLEEXPANSIONPTPEFF>({"p0", "t0", "p1", "eff"}, hyx::kCheckErrors);
