/*
 * Records the call stack when an assertion fails and leaves out functions that hold a
 * `DebuggerHidden`. A guard stores its function's depth in a per-thread list, and the exception
 * compares its frames with that list while the guards still live. Text is produced later, on
 * request.
 */
#include "framework/debug/assertion_exception.h"

#include <execinfo.h>

namespace Assertions {
namespace {

constexpr int maxFrames = 512;

/// How deep each hidden frame lies, counted from the thread's first.
thread_local std::vector<size_t> hiddenDepths;

/// The return addresses from `innermost` outwards.
std::vector<void*> CallStackFrom(void* innermost) {
    std::vector<void*> stack(maxFrames);
    stack.resize(static_cast<size_t>(backtrace(stack.data(), maxFrames)));
    // Drops the capturing code's own frames. An address that is not found empties the stack.
    stack.erase(stack.begin(), std::ranges::find(stack, innermost));
    return stack;
}

std::string Describe(void* address) {
    // `backtrace_symbols` allocates one block that the caller must free, and returns null on
    // failure; the bare address is printed then.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(&address, 1), std::free);
    return symbols ? *symbols : fmt::format("{}", address);
}

}  // namespace

DebuggerHidden::DebuggerHidden() {
    // The size of the stack from the caller outwards is the caller's depth, which stays the same
    // however deep later calls go.
    hiddenDepths.push_back(CallStackFrom(__builtin_return_address(0)).size());
}

DebuggerHidden::~DebuggerHidden() {
    // Removes the latest entry, so guards must end in reverse order of creation, as local
    // variables do.
    hiddenDepths.pop_back();
}

AssertionException::AssertionException(const std::string& message) : Error(message) {
    // `frames.size()` is the current index: with 10 frames, index 3 has depth 10 - 3 = 7 and is
    // hidden if a guard stored 7.
    const std::vector<void*> stack = CallStackFrom(__builtin_return_address(0));
    for (void* address : stack)
        frames.push_back({address, std::ranges::count(hiddenDepths, stack.size() - frames.size()) > 0});
}

const std::string& AssertionException::StackTrace() const {
    // Built on first use and kept, so symbols are looked up just for traces that are read.
    if (!stacktrace) stacktrace = ExceptionExtensions::GetStackTraceWithoutHiddenMethods(*this);
    return *stacktrace;
}

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const AssertionException& e) {
    std::string trace;
    for (const AssertionException::Frame& frame : e.Frames()) {
        if (!frame.isHidden) trace += fmt::format("{0}\n", Describe(frame.address));
    }
    return trace;
}

}  // namespace Assertions
