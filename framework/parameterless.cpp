#include "parameterless.hpp"

#include "arguments.hpp"

#include "failure.hpp"
#include "messages.hpp"

namespace hyx {

void RunParameterless(const Gateway& g, const MexCall& call, FailedElements& failed) {
    const OnErrorMode mode = CheckInputs(g, call);
    if (call.nlhs != 0 && call.nlhs != 1) throw Failure(msg::OutputCount(g.name, "0 or 1", false));

    const Arguments none(g, call.prhs);
    if (g.result == Type::Text) {
        Text text = nullptr;
        g.loop(g, none, 1, {&text});
        // No text at all reads as the empty string.
        call.plhs[0] = CreateText(g, text ? text : "");
        return;
    }

    const mwSize dimensions[] = {1, 1};
    mxArray* output = CreateOutput(g, 2, dimensions);
    call.plhs[0] = output;
    failed.of = 1;
    g.loop(g, none, 1, {mxGetData(output), nullptr, 0, FailedIn(mode, failed)});
}

}  // namespace hyx
