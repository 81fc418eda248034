// hyxVUSHCVWDERPTMSPT: function value and fourteen properties at p and t, variant MSPT.
// Example: [F, v, u, s, h, Cv, w, DVDPt, DUDPt, DSDPt, DHDPt, DVDTp, DUDTp, DSDTp, DHDTp] = hyxVUSHCVWDERPTMSPT([0.1; 1; 10], 400);  % each 3-by-1 double
// Example: hyxVUSHCVWDERPTMSPT([0.1; 1; 10], 400);  % 3-by-1 double
// See also: hyxVUSHCVWDERPTPT, hyxVUSHCVWDERPTSST
#include "property_set.hpp"

const hyx::Gateway hyx::gateway = hyx::PropertySet<hyxVUSHCVWDERPTMSPT>({"p", "t"});
