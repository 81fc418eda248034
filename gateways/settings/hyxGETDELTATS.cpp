// hyxGETDELTATS: the library's delta TS.
// Example: delta = hyxGETDELTATS();  % 1-by-1 double
// See also: hyxSETDELTATS
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETDELTATS>(hyx::kNoErrorCheck);
