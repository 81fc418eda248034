// hyxWATERSTATEAREA: water state area at p and t, as an integer (first of two library functions).
// Example: A = hyxWATERSTATEAREA([0.1 1 10], 400);  % 1-by-3 int32
// See also: hyxWATERSTATEAREA2, hyxWATERSTATEAREAPH, hyxPHASESTATEPT
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxWATERSTATEAREA>({"p", "t"}, hyx::kCheckErrors);
