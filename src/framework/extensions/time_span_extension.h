#pragma once

#include <string>

#include "engine/engine.h"

/// Clock-like texts of a time span.
namespace Modules::General::TimeSpanExtension {

/// These three drop the larger units, and show zeros unless the span is positive.
std::string ToHHMMSS(TimeSpan span);
std::string ToHHMM(TimeSpan span);
std::string ToMMSS(TimeSpan span);

/// Minutes, with the hours counted into them, and seconds: "62:03".
std::string ToTimerString(TimeSpan span);

/// Hours, with the days counted into them, minutes and seconds: "26:03:04".
std::string ToShortTimeString(TimeSpan span);

}  // namespace Modules::General::TimeSpanExtension
