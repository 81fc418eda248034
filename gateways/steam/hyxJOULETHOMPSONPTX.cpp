// hyxJOULETHOMPSONPTX: Joule-Thomson coefficient at p, t and x.
// Example: R = hyxJOULETHOMPSONPTX([0.1; 1], [300 400 500], 0);  % 1-by-3 double
// See also: hyxJOULETHOMPSONSST, hyxJOULETHOMPSONEXPANSIONPTXPEFF, hyxJOULETHOMPSONEXPANSIONPTPEFF
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxJOULETHOMPSONPTX>({"p", "t", "x"}, hyx::kCheckErrors);
