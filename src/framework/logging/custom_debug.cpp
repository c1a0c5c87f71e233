/*
 * Both write paths check the build first, so outside a debug build nothing is formatted and
 * `Describe` is not called.
 */
#include "framework/logging/custom_debug.h"

#include "framework/build/build_info.h"

namespace Modules::General {

bool CustomDebug::Enable() {
    return BuildInfo::IsDebugBuild();
}

void CustomDebug::Write(LogLevel level, std::string_view message, const Object* context) {
    if (!Enable()) return;
    Engine::Log::Write(level, context ? fmt::format("{} ({})", message, context->Describe()) : std::string(message));
}

void CustomDebug::WriteFormat(LogLevel level, std::string_view format, fmt::format_args args) {
    if (!Enable()) return;
    try {
        Engine::Log::Write(level, fmt::vformat(format, args));
    } catch (const fmt::format_error&) {
        // A format string that does not fit its arguments is logged as it stands, and the caller
        // sees no exception.
        Engine::Log::Write(level, format);
    }
}

}  // namespace Modules::General
