// hyxJOULETHOMPSONEXPANSIONPTXPEFF: Joule-Thomson coefficient for an expansion, from p0, t0, x0, p1 and eff.
// Example: R = hyxJOULETHOMPSONEXPANSIONPTXPEFF(1, int16([300 400]), 0, 0.1, 0.8);  % 1-by-2 double
// See also: hyxJOULETHOMPSONEXPANSIONPTPEFF, hyxJOULETHOMPSONPTX, hyxJOULETHOMPSONSST
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxJOULETHOMPSONEXPANSIONPTXPEFF>({"p0", "t0", "x0", "p1", "eff"}, hyx::kCheckErrors);
