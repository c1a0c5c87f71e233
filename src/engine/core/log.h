#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log, on stderr. Safe on any thread.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are not printed, but are still counted and heard. Warning at first.
    static void SetPrintedLevel(LogLevel level);

    /// How many errors have been logged in this runtime.
    static int ErrorCount();

    /// Hears every line, on the thread that wrote it.
    static void Listen(Callback<LogLevel, std::string_view> listener);
};

}  // namespace Engine
