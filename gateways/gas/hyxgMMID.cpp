// hyxgMMID: molar mass of a gas given by identifier.
// Example: ids = hyxgNEWIDNAME(['N2'; 'O2']);
// Example: M = hyxgMMID(ids);  % 1-by-2 double
// See also: hyxgGCGS, hyxgNEWIDNAME
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgMMID>({"id"}, hyx::kCheckErrors);
