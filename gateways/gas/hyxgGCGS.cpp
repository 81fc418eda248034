// hyxgGCGS: gas constant of a gas given by text.
// Example: R = hyxgGCGS(['N2 '; 'O2 '; 'CO2']);  % 1-by-3 double
// Example: R = hyxgGCGS({'N2', 'O2'; 'CO2', 'Ar'});  % 2-by-2 double
// See also: hyxgMMID, hyxgCVGST, hyxGETABSOLUTEGASCONSTANT
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxgGCGS>({"gas"}, hyx::kCheckErrors);
