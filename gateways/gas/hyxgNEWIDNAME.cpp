// hyxgNEWIDNAME: a new gas identifier for a name, one per text.
// Example: ids = hyxgNEWIDNAME({'N2'; 'O2'; 'CO2'});  % 3-by-1 int32
// See also: hyxgIDNAME, hyxgNEWID, hyxgDELETEGASID
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgNEWIDNAME>({"name"}, hyx::kCheckErrors);
