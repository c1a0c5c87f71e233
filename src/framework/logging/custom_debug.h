/*
 * Log calls of each level, plain or formatted, go through two private methods that drop them
 * unless this is a debug build. The method's name fixes the level, and the templates only pack
 * their arguments.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// Writes to the engine's log in a debug build, and nothing otherwise. Safe on any thread.
class CustomDebug {
public:
    static constexpr const char* DEFINE_DEBUG = "DEBUG_TARGET";

    // Tested at run time, so callers need no guard of their own, but their arguments are still
    // evaluated when logging is off.
    static bool Enable();

    // clang-format off
    static void Log(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Info, message, context); }
    static void LogWarning(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Warning, message, context); }
    static void LogError(std::string_view message, const Object* context = nullptr) { Write(LogLevel::Error, message, context); }

    // The packed arguments refer to `args` and to a temporary that ends with this statement, so
    // `WriteFormat` must not keep them.
    template <class... Args> static void LogFormat(std::string_view format, const Args&... args) { WriteFormat(LogLevel::Info, format, fmt::make_format_args(args...)); }
    template <class... Args> static void LogWarningFormat(std::string_view format, const Args&... args) { WriteFormat(LogLevel::Warning, format, fmt::make_format_args(args...)); }
    template <class... Args> static void LogErrorFormat(std::string_view format, const Args&... args) { WriteFormat(LogLevel::Error, format, fmt::make_format_args(args...)); }
    // clang-format on

private:
    static void Write(LogLevel level, std::string_view message, const Object* context);
    static void WriteFormat(LogLevel level, std::string_view format, fmt::format_args args);
};

}  // namespace Modules::General
