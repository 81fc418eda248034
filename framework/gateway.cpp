#include "gateway.hpp"

#include <cstdio>
#include <limits>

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

mxArray* CreateText(const Gateway& g, const char* text) {
    mxArray* output = mxCreateString(text);
    if (!output) throw Failure(msg::OutputMatrix(g.name, "string"));
    return output;
}

mxArray* CreateOutput(const Gateway& g, mwSize dimension_count, const mwSize* dimensions) {
    const ResultClass cls = ClassOf(g.result);
    mxArray* output = mxCreateNumericArray(dimension_count, dimensions, cls.id, mxREAL);
    if (!output) throw Failure(msg::OutputMatrix(g.name, cls.name));
    return output;
}

void ElementError(const ErrorCheck& check, Long code, std::size_t k) {
    const Gateway& g = check.g;
    const Outputs& out = check.out;
    FailedElements* failed = out.failed;
    if (!failed) {
        const char* text = hyxGETLASTERRORTEXT();
        // MATLAB shows no error for an empty text: the failure would pass as success.
        if (!text || !*text) throw Failure(msg::LibraryWithoutText(g.name, code));
        throw Failure::PassedOn(msg::kLibraryId, text);
    }
    // Only a plug-in with a double result takes 'OnError' (CheckInputs).
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    static_cast<double*>(out.result)[k] = kNaN;
    if (out.properties)
        for (std::size_t j = 0; j < catalogue::kPropertyCount; ++j) out.properties[j][k * out.step] = kNaN;
    if (failed->count++ == 0) {
        // The library's text lives until its next call: copied now, into
        // the fixed buffer.
        failed->first = k + 1;
        const char* text = hyxGETLASTERRORTEXT();
        if (text && *text) std::snprintf(failed->text, sizeof failed->text, "%s", text);
        else std::snprintf(failed->text, sizeof failed->text, "the library's error %ld, without a text", long{code});
    }
    hyxSETLASTERROR(0);
}

bool Serve(const Gateway& g, const MexCall& call, Ending& ending) {
    // Only the framework's own failures are caught here. Anything else is
    // the host's: its errors, interrupts and out-of-memory exits, thrown by
    // whatever C++ runtime it uses. They pass on unchanged, and the call's
    // C++ objects are released as they unwind through them.
    try {
        FailedElements failed;
        g.run(g, call, failed);
        if (failed.count > 0) {
            Report& warning = ending.warning;
            warning.message = msg::ElementsFailed(g.name, failed.count, failed.of, failed.first, failed.text);
            warning.id = warning.message.id;
            warning.text = warning.message.text;
        }
        return true;
    } catch (const Failure& failure) {
        Report& error = ending.error;
        if (failure.IsHeld()) {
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
