// hyxgNEWID: a new gas identifier.
// Example: id = hyxgNEWID();  % 1-by-1 int32
// See also: hyxgNEWIDNAME, hyxgADDGASV, hyxgDELETEGASID
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxgNEWID>(hyx::kCheckErrors);
