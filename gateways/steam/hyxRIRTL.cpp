// hyxRIRTL: the library's function RIRTL of r, t and wavelength.
// Example: R = hyxRIRTL(1000, 300, linspace(0.4, 0.7, 4));  % 1-by-4 double
// See also: hyxR3PTR0
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxRIRTL>({"r", "t", "wavelength"}, hyx::kCheckErrors);
