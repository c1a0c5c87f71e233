#pragma once

#include "engine/engine.h"

namespace Assertions {

/// While it lives, the function that made it is left out of an assertion's trace. That function must not be inlined.
class DebuggerHidden {
public:
    [[gnu::noinline]] DebuggerHidden();
    DebuggerHidden(const DebuggerHidden&) = delete;
    ~DebuggerHidden();
};

/// A failed assertion, which remembers the calls that led to it.
class AssertionException : public Error {
public:
    struct Frame {
        void* address;
        bool isHidden;
    };

    [[gnu::noinline]] explicit AssertionException(const std::string& message);

    /// Innermost first.
    const std::vector<Frame>& Frames() const { return frames; }
    const std::string& StackTrace() const;

private:
    std::vector<Frame> frames;
    mutable std::optional<std::string> stacktrace;
};

namespace ExceptionExtensions {

/// One line for each frame that is not hidden.
std::string GetStackTraceWithoutHiddenMethods(const AssertionException& e);

}  // namespace ExceptionExtensions
}  // namespace Assertions
