// hyxgVFIDID: volume fraction of one gas in another, by identifiers.
// The fraction is that of the gas id_looked_for inside the gas id_looked.
// Example: air = hyxgNEWIDNAME('N2'); o2 = hyxgNEWIDNAME('O2'); hyxgADDGASV(air, o2, 0.25);
// Example: R = hyxgVFIDID(air, [air o2]);  % 1-by-2 double
// See also: hyxgVFGSGS, hyxgADDGASV
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgVFIDID>({"id_looked", "id_looked_for"}, hyx::kCheckErrors);
