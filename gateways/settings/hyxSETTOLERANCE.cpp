// hyxSETTOLERANCE: sets the library's tolerance.
// Example: old = hyxGETTOLERANCE();
// Example: R = hyxSETTOLERANCE([1e-6 1e-7]);  % 1-by-2 double
// Example: hyxSETTOLERANCE(old);
// See also: hyxGETTOLERANCE, hyxSETTOLERANCEMODE
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETTOLERANCE>({"tolerance"}, hyx::kNoErrorCheck);
