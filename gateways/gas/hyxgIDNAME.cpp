// hyxgIDNAME: the identifier of an existing gas, looked up by its name.
// Example: hyxgNEWIDNAME('CH4');
// Example: id = hyxgIDNAME('CH4');  % 1-by-1 int32
// See also: hyxgNEWIDNAME, hyxgNEWID
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgIDNAME>({"name"}, hyx::kCheckErrors);
