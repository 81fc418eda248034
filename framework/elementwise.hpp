// The element-wise gateway: one library call per element position of the
// output, the inputs paired element by element, a shorter input repeating
// its last element.
#pragma once

#include "gateway.hpp"

namespace hyx {

void RunElementwise(const Gateway& g, const MexCall& call, FailedElements& failed);

}  // namespace hyx
