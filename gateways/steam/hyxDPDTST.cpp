// hyxDPDTST: the library's function DPDTST of t alone.
// Example: R = hyxDPDTST(single([300 350 400]));  % 1-by-3 double
// See also: hyxJOULETHOMPSONSST, hyxVUSHCVWDERPTSST
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxDPDTST>({"t"}, hyx::kCheckErrors);
