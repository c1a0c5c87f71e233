/*
 * Builds clock texts by joining the parts of a time span with colons, padding through D2.
 */
#include "framework/extensions/time_span_extension.h"

namespace Modules::General::TimeSpanExtension {
namespace {

/// At least two digits; the sign does not count as one.
std::string D2(int value) {
    // The sign is written apart because the width of two would count it: -5 gives "-05".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

TimeSpan NotNegative(TimeSpan span) {
    return std::max(span, TimeSpan{});
}

}  // namespace

std::string ToHHMMSS(TimeSpan span) {
    // ToHHMM limits only its own copy of the span, so the seconds need the same limit here.
    return ToHHMM(span) + ":" + D2(NotNegative(span).Seconds());
}

std::string ToHHMM(TimeSpan span) {
    span = NotNegative(span);
    return D2(span.Hours()) + ":" + D2(span.Minutes());
}

std::string ToMMSS(TimeSpan span) {
    span = NotNegative(span);
    return D2(span.Minutes()) + ":" + D2(span.Seconds());
}

std::string ToTimerString(TimeSpan span) {
    return D2(span.Hours() * 60 + span.Minutes()) + ":" + D2(span.Seconds());
}

std::string ToShortTimeString(TimeSpan span) {
    // The hours stay unpadded: 5 hours give "5:00:00", and a day and 2 hours give 24 + 2 = 26.
    return fmt::format("{}:{}:{}", span.Days() * 24 + span.Hours(), D2(span.Minutes()), D2(span.Seconds()));
}

}  // namespace Modules::General::TimeSpanExtension
