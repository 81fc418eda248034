// hyxgDELETEGASES: deletes all of the library's gases.
// Identifiers handed out before no longer name a gas.
// Example: R = hyxgDELETEGASES();  % 1-by-1 int32
// See also: hyxgDELETEGASID, hyxgNEWID
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxgDELETEGASES>(hyx::kCheckErrors);
