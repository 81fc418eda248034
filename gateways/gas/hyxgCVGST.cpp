// hyxgCVGST: cv of a gas given by text, at t.
// Example: R = hyxgCVGST(['N2 '; 'CO2'], 300);  % 1-by-2 double
// Example: R = hyxgCVGST({'N2'; 'O2'}, [300 400]);  % 2-by-1 double
// See also: hyxgCVIDT, hyxgGCGS
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgCVGST>({"gas", "t"}, hyx::kCheckErrors);
