// hyxgDELETEGASID: deletes the gas with the given identifier.
// Example: ids = hyxgNEWIDNAME({'N2', 'O2'});
// Example: R = hyxgDELETEGASID(ids);  % 1-by-2 int32
// See also: hyxgDELETEGASES, hyxgNEWID, hyxgNEWIDNAME
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgDELETEGASID>({"id"}, hyx::kCheckErrors);
