// hyxGETHYXVERSION: the library's version, as a number.
// Example: v = hyxGETHYXVERSION();  % 1-by-1 double
// See also: hyxGETLASTERRORDESCRIPTIONW
#include "parameterless.hpp"

const hyx::Gateway hyx::gateway = hyx::Parameterless<hyxGETHYXVERSION>(hyx::kNoErrorCheck);
