// hyxSETDELTATS: sets the library's delta TS.
// Example: R = hyxSETDELTATS(hyxGETDELTATS());  % 1-by-1 double
// See also: hyxGETDELTATS
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETDELTATS>({"delta"}, hyx::kNoErrorCheck);
