// hyxgADDGASV: adds a volume of the gas id_source to the gas id_target.
// An array of volumes adds once per element, in element order.
// Example: mix = hyxgNEWID(); n2 = hyxgNEWIDNAME('N2');
// Example: R = hyxgADDGASV(mix, n2, [0.5 0.25]);  % 1-by-2 int32
// See also: hyxgNEWID, hyxgNEWIDNAME, hyxgVFIDID, hyxgDELETEGASID
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgADDGASV>({"id_target", "id_source", "volume"}, hyx::kCheckErrors);
