#pragma once

#include <memory>
#include <new>
#include <utility>

#include "messages.hpp"

namespace hyx {

// A failure that ends the MATLAB call with its message and the message's
// identifier. Internal code throws it; Serve() (gateway.cpp), the error
// boundary, catches it, and the entry point turns it into MATLAB's error
// after every C++ object of the call is gone. It holds its text in place: a
// failure, out of memory included, is reported without allocating.
class Failure {
public:
    explicit Failure(const msg::Message& message) : message_(message) {}
    // A text that never changes lives where it is.
    explicit Failure(const msg::Fixed& fixed) : message_{fixed.id, {}}, held_(fixed.text) {}

    // A text that is not the framework's, passed on unchanged with the
    // identifier of its family: the library's error text, or the host's
    // refusal (MATLAB's cellstr's). It must stay valid until the call has
    // ended, as the library's text does until its next call and the host's
    // in the call's memory.
    static Failure PassedOn(const char* id, const char* text) { return Failure(msg::Fixed{id, text}); }
    // An allocation of the framework's own failed; the error boundary names
    // the function in the message.
    static Failure OutOfMemory() {
        Failure f(msg::Message{msg::kOutOfMemoryId, {}});
        f.out_of_memory_ = true;
        return f;
    }

    const char* Id() const { return message_.id; }
    const char* Text() const { return held_ ? held_ : message_.text; }
    const msg::Message& Message() const { return message_; }
    // A text held where it is, not in the failure: a fixed text of the
    // framework's, or one passed on.
    bool IsHeld() const { return held_ != nullptr; }
    bool IsOutOfMemory() const { return out_of_memory_; }

private:
    msg::Message message_;
    const char* held_ = nullptr;
    bool out_of_memory_ = false;
};

// The framework's own heap objects: an allocation that fails is the
// out-of-memory failure, never a std::bad_alloc, which would look like the
// host's own.
template <class T, class... A>
std::unique_ptr<T> New(A&&... args) {
    T* object = new (std::nothrow) T(std::forward<A>(args)...);
    if (!object) throw Failure::OutOfMemory();
    return std::unique_ptr<T>(object);
}

}  // namespace hyx
