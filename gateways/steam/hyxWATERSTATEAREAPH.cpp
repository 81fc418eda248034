// hyxWATERSTATEAREAPH: water state area at p and h, as an integer.
// Example: A = hyxWATERSTATEAREAPH(1, [100; 1000; 3000]);  % 3-by-1 int32
// See also: hyxWATERSTATEAREA, hyxWATERSTATEAREA2, hyxPHASESTATEPT
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxWATERSTATEAREAPH>({"p", "h"}, hyx::kCheckErrors);
