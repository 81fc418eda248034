// hyxPHASESTATEPT: phase state at p and t, as an integer.
// Example: S = hyxPHASESTATEPT(1, int16([300 400; 500 600]));  % 2-by-2 int32
// See also: hyxWATERSTATEAREA, hyxWATERSTATEAREA2, hyxWATERSTATEAREAPH
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxPHASESTATEPT>({"p", "t"}, hyx::kCheckErrors);
