// hyxVUSHCVWDERPTPT: function value and fourteen properties at p and t, variant PT.
// Example: [F, v, u, s, h, Cv, w, DVDPt, DUDPt, DSDPt, DHDPt, DVDTp, DUDTp, DSDTp, DHDTp] = hyxVUSHCVWDERPTPT(1, [300 400; 500 600]);  % each 2-by-2 double
// Example: hyxVUSHCVWDERPTPT(1, [300 400; 500 600]);  % 2-by-2 double
// See also: hyxVUSHCVWDERPTMSPT, hyxVUSHCVWDERPTSST
#include "property_set.hpp"

const hyx::Gateway hyx::gateway = hyx::PropertySet<hyxVUSHCVWDERPTPT>({"p", "t"});
