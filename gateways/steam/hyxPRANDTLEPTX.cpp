// hyxPRANDTLEPTX: Prandtl number at p, t and x.
// Example: R = hyxPRANDTLEPTX(0.1, 400, [0 0.5 1]);  % 1-by-3 double
// See also: hyxPRANDTLEEXPANSIONPTXPEFF, hyxPRANDTLEEXPANSIONPTPEFF, hyxTHERMCONDPTX
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxPRANDTLEPTX>({"p", "t", "x"}, hyx::kCheckErrors);
