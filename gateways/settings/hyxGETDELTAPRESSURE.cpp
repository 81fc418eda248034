// hyxGETDELTAPRESSURE: the library's pressure delta.
// Example: delta = hyxGETDELTAPRESSURE();  % 1-by-1 double
// See also: hyxSETDELTAPRESSURE
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETDELTAPRESSURE>(hyx::kNoErrorCheck);
