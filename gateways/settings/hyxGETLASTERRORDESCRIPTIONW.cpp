// hyxGETLASTERRORDESCRIPTIONW: the description of the library's last error, as text.
// Example: description = hyxGETLASTERRORDESCRIPTIONW();  % 1-by-N char
// See also: hyxGETLASTERROR, hyxSETLASTERROR
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETLASTERRORDESCRIPTIONW>(hyx::kNoErrorCheck);
