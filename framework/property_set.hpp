// The property-set gateway: the element-wise gateway for the functions that
// return a function value and fourteen properties per element, as fifteen
// MATLAB arrays of one shape.
#pragma once

#include "gateway.hpp"

namespace hyx {

void RunPropertySet(const Gateway& g, const MexCall& call, FailedElements& failed);

}  // namespace hyx
