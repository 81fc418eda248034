// hyxTHERMCONDPTX: thermal conductivity at p, t and x.
// Example: R = hyxTHERMCONDPTX(0.1, [300 350 400; 450 500 550], 0);  % 2-by-3 double
// See also: hyxTHERMCONDEXPANSIONPTXPEFF, hyxTHERMCONDEXPANSIONPTPEFF, hyxPRANDTLEPTX
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxTHERMCONDPTX>({"p", "t", "x"}, hyx::kCheckErrors);
