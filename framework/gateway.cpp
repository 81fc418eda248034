#include "gateway.hpp"

#include "failure.hpp"
#include "messages.hpp"

namespace hyx {

namespace {

struct ResultClass {
    mxClassID id;
    const char* name;  // as the output message prints it
};

ResultClass ClassOf(Type result) {
    switch (result) {
        case Type::Double: return {mxDOUBLE_CLASS, "mxDOUBLE_CLASS"};
        case Type::Long: return {mxINT32_CLASS, "mxINT32_CLASS"};
        case Type::Text: break;
    }
    return {mxCHAR_CLASS, "string"};
}

}  // namespace

void CheckInputCount(const Gateway& g, const MexCall& call) {
    if (call.nrhs < 0 || static_cast<std::size_t>(call.nrhs) != g.input_count)
        throw Failure(msg::InputCount(g.name, g.input_count));
}

mxArray* CreateOutput(const Gateway& g, mwSize dimension_count, const mwSize* dimensions) {
    const ResultClass cls = ClassOf(g.result);
    mxArray* output = mxCreateNumericArray(dimension_count, dimensions, cls.id, mxREAL);
    if (!output) throw Failure(msg::OutputMatrix(g.name, cls.name));
    return output;
}

void LibraryError(const Gateway& g, Long code) {
    const char* text = hyxGETLASTERRORTEXT();
    // MATLAB shows no error for an empty text: the failure would pass as success.
    if (!text || !*text) throw Failure(msg::LibraryWithoutText(g.name, code));
    throw Failure::PassedOn(msg::kLibraryId, text);
}

bool Serve(const Gateway& g, const MexCall& call, Ending& ending) {
    // Only the framework's own failures are caught here. Anything else is
    // the host's: its errors, interrupts and out-of-memory exits, thrown by
    // whatever C++ runtime it uses. They pass on unchanged, and the call's
    // C++ objects are released as they unwind through them.
    try {
        g.run(g, call);
        return true;
    } catch (const Failure& failure) {
        Report& error = ending.error;
        if (failure.IsHeld() && !failure.IsOutOfMemory()) {
            error.id = failure.Id();
            error.text = failure.Text();
        } else {
            error.message = failure.IsOutOfMemory() ? msg::OutOfMemory(g.name) : failure.Message();
            error.id = error.message.id;
            error.text = error.message.text;
        }
    }
    return false;
}

}  // namespace hyx
