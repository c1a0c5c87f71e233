/*
 * Sends lines to stderr and to listeners through one `LogState` per runtime, whose mutex keeps
 * lines from different threads apart. Without a runtime there is no slot for that state, so a line
 * is printed whatever its level, and is neither counted nor heard.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

struct LogState {
    // Recursive, because listeners run with the lock held and may log themselves.
    std::recursive_mutex mutex;
    LogLevel printedLevel = LogLevel::Warning;
    std::atomic<int> errorCount = 0;
    Event<LogLevel, std::string_view> written;
};

void Print(LogLevel level, std::string_view message) {
    // In the order of `LogLevel`, whose value is the index.
    constexpr std::array<const char*, 3> labels = {"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", labels.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (!Runtime::Exists()) return Print(level, message);

    LogState& state = Slot<LogState>();
    const std::lock_guard lock(state.mutex);
    if (level == LogLevel::Error) ++state.errorCount;
    if (level >= state.printedLevel) Print(level, message);
    state.written.Raise(level, message);
}

void Log::SetPrintedLevel(LogLevel level) {
    LogState& state = Slot<LogState>();
    const std::lock_guard lock(state.mutex);
    state.printedLevel = level;
}

int Log::ErrorCount() {
    return Slot<LogState>().errorCount;
}

void Log::Listen(Callback<LogLevel, std::string_view> listener) {
    LogState& state = Slot<LogState>();
    const std::lock_guard lock(state.mutex);
    state.written.Add(std::move(listener));
}

}  // namespace Engine
