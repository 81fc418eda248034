// hyxSETDELTAPRESSURE: sets the library's pressure delta.
// Example: R = hyxSETDELTAPRESSURE(hyxGETDELTAPRESSURE());  % 1-by-1 double
// See also: hyxGETDELTAPRESSURE
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETDELTAPRESSURE>({"delta"}, hyx::kNoErrorCheck);
