// hyxR3PTR0: the library's function R3PTR0 of p, t and r0.
// Example: R = hyxR3PTR0([20 25 30], 650, 300);  % 1-by-3 double
// See also: hyxRIRTL
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxR3PTR0>({"p", "t", "r0"}, hyx::kCheckErrors);
