// hyxgCVIDT: cv of a gas given by identifier, at t.
// Example: id = hyxgNEWIDNAME('N2');
// Example: R = hyxgCVIDT(id, [300 400 500]);  % 1-by-3 double
// See also: hyxgCVGST, hyxgNEWIDNAME, hyxgMMID
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgCVIDT>({"id", "t"}, hyx::kCheckErrors);
