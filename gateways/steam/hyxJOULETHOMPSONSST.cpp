// hyxJOULETHOMPSONSST: Joule-Thomson coefficient of t alone.
// Example: R = hyxJOULETHOMPSONSST([300; 350; 400]);  % 3-by-1 double
// See also: hyxJOULETHOMPSONPTX, hyxDPDTST, hyxVUSHCVWDERPTSST
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxJOULETHOMPSONSST>({"t"}, hyx::kCheckErrors);
