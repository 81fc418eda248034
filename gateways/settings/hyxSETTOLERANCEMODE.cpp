// hyxSETTOLERANCEMODE: sets the library's tolerance mode; no plug-in reads it back.
// Example: R = hyxSETTOLERANCEMODE(0);  % 1-by-1 int32
// See also: hyxSETTOLERANCE, hyxGETTOLERANCE
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETTOLERANCEMODE>({"mode"}, hyx::kNoErrorCheck);
