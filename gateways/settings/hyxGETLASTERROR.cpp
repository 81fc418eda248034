// hyxGETLASTERROR: the library's last error code, 0 when there is none.
// Example: code = hyxGETLASTERROR();  % 1-by-1 int32
// See also: hyxSETLASTERROR, hyxGETLASTERRORDESCRIPTIONW
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETLASTERROR>(hyx::kNoErrorCheck);
