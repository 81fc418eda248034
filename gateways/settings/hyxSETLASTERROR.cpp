// hyxSETLASTERROR: sets the library's last error code.
// Example: R = hyxSETLASTERROR(0);  % 1-by-1 int32
// See also: hyxGETLASTERROR, hyxGETLASTERRORDESCRIPTIONW
#include "elementwise.hpp"

const hyx::Gateway hyx::gateway = hyx::Elementwise<hyxSETLASTERROR>({"ErrCode"}, hyx::kNoErrorCheck);
