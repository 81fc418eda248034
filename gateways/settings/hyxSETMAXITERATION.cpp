// hyxSETMAXITERATION: sets the library's maximum number of iterations; no plug-in reads it back.
// Example: R = hyxSETMAXITERATION(int32(100));  % 1-by-1 int32
// See also: hyxSETTOLERANCE
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETMAXITERATION>({"maxiteration"}, hyx::kNoErrorCheck);
