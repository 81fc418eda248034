#include "elementwise.hpp"

#include "arguments.hpp"

#include "failure.hpp"
#include "messages.hpp"

namespace hyx {

void RunElementwise(const Gateway& g, const MexCall& call, FailedElements& failed) {
    const OnErrorMode mode = CheckInputs(g, call);
    if (call.nlhs != 0 && call.nlhs != 1) throw Failure(msg::OutputCount(g.name, "0 or 1", true));

    Arguments arguments(g, call.prhs);
    const Shape shape = arguments.OutputShape(g);

    // Placed at once, also when no output was asked for: it becomes ans.
    mxArray* output = CreateOutput(g, shape.dimension_count, shape.dimensions);
    call.plhs[0] = output;

    failed.of = shape.count;
    g.loop(g, arguments, shape.count, {mxGetData(output), nullptr, 0, FailedIn(mode, failed)});
}

}  // namespace hyx
