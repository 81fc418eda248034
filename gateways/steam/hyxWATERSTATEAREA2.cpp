// hyxWATERSTATEAREA2: water state area at p and t, as an integer (second of two library functions).
// Example: A = hyxWATERSTATEAREA2([0.1 1 10], 400);  % 1-by-3 int32
// See also: hyxWATERSTATEAREA, hyxWATERSTATEAREAPH, hyxPHASESTATEPT
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxWATERSTATEAREA2>({"p", "t"}, hyx::kCheckErrors);
