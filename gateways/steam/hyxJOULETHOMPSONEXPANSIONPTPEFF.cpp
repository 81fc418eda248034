// hyxJOULETHOMPSONEXPANSIONPTPEFF: Joule-Thomson coefficient for an expansion, from p0, t0, p1 and eff (no x0).
// Example: R = hyxJOULETHOMPSONEXPANSIONPTPEFF(1, 400, 0.1, 0.8);  % 1-by-1 double
// See also: hyxJOULETHOMPSONEXPANSIONPTXPEFF, hyxJOULETHOMPSONPTX, hyxJOULETHOMPSONSST
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxJOULETHOMPSONEXPANSIONPTPEFF>({"p0", "t0", "p1", "eff"}, hyx::kCheckErrors);
