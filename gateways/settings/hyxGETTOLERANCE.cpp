// hyxGETTOLERANCE: the library's tolerance.
// Example: tolerance = hyxGETTOLERANCE();  % 1-by-1 double
// See also: hyxSETTOLERANCE
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETTOLERANCE>(hyx::kNoErrorCheck);
