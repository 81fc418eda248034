// hyxVUSHCVWDERPTSST: function value and fourteen properties of t alone, variant SST.
// Example: [F, v, u, s, h, Cv, w, DVDPt, DUDPt, DSDPt, DHDPt, DVDTp, DUDTp, DSDTp, DHDTp] = hyxVUSHCVWDERPTSST(single([300 350 400]));  % each 1-by-3 double
// Example: hyxVUSHCVWDERPTSST(400);  % 1-by-1 double
// See also: hyxVUSHCVWDERPTPT, hyxVUSHCVWDERPTMSPT
#include "property_set.hpp"

const hyx::Gateway hyx::gateway = hyx::PropertySet<hyxVUSHCVWDERPTSST>({"t"});
