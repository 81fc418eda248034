// The parameterless gateway: one library call, no inputs, a 1-by-1 result or
// a MATLAB string.
#pragma once

#include "gateway.hpp"

namespace hyx {

void RunParameterless(const Gateway& g, const MexCall& call, FailedElements& failed);

}  // namespace hyx
