// hyxgVFGSGS: volume fraction of one gas in another, by texts.
// The fraction is that of the gas gas_looked_for inside the gas gas_looked.
// Example: R = hyxgVFGSGS('N2', {'N2', 'O2'});  % 1-by-2 double
// See also: hyxgVFIDID
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgVFGSGS>({"gas_looked", "gas_looked_for"}, hyx::kCheckErrors);
