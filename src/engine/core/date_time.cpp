/*
 * Does calendar, text and clock arithmetic on one count of 100 ns ticks that starts at 0001-01-01.
 * Calendar parts are found with `std::chrono`, by shifting the day count to the Unix epoch and
 * back. `Now` and `UtcNow` read the `WallClock` slot, which follows the system until `Set` gives
 * it a start, after which it advances with `Time::RealNow`.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Days from 0001-01-01 to 1970-01-01, so tick 0 becomes day -719162 for `std::chrono`.
constexpr std::int64_t daysBeforeUnixEpoch = 719'162;
constexpr const char* outOfRange = "The date and time is out of range";

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch));
}

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return std::nullopt;
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The ranges above let through days such as 30 February; this rejects them.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + daysBeforeUnixEpoch;
    return days * TimeSpan::ticksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::ticksPerSecond;
}

/// Takes ".25" off the front of `text`, as ticks.
std::int64_t TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return 0;
    text.remove_prefix(1);
    std::int64_t ticks = 0;
    // The first digit is worth a tenth of a second, so ".25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After seven digits `unit` is 0, and further digits are consumed without
    // effect.
    for (std::int64_t unit = TimeSpan::ticksPerSecond / 10; !text.empty() && IsWithin(text[0], '0', '9'); unit /= 10) {
        ticks += (text[0] - '0') * unit;
        text.remove_prefix(1);
    }
    return ticks;
}

// Clamps where the constructor would throw, so that a zone conversion close to either end of the
// range still gives a moment.
DateTime Shifted(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::maxTicks), kind);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * ticksPerSecond;
    // Written as a negation so that NaN, for which every such comparison is false, is rejected
    // too. The limit lies below the largest `int64_t`, about 9.22e18, so `llround` fits.
    if (!(std::abs(ticks) < 9e18)) throw OutOfRangeError("The time span is too long");
    return {std::llround(ticks)};
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > maxTicks) throw OutOfRangeError(outOfRange);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second).value_or(-1), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Slot<WallClock>().UtcNow();
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // `%n` stores how much was read but does not count as a field. The copy into a string provides
    // the terminator that `sscanf` needs.
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour,
                                   &minute, &second, &length);
    // Fields that were not read are still 0, and `TicksOf` refuses a zero month or day, so calling
    // it before the field count is checked does no harm.
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (fields != 6 || !ticks) return std::nullopt;
    text.remove_prefix(length);
    const std::int64_t fraction = TakeFraction(text);
    if (!text.empty() && text != "Z") return std::nullopt;
    return DateTime(*ticks + fraction, text.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);
}

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = ticks % TimeSpan::ticksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Turns ".2500000" into ".25". The fraction is not zero here, so the trimming stops at a
        // digit and never reaches the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    // Only UTC is marked. A local time is written without its zone and reads back as
    // `Unspecified`.
    return kind == DateTimeKind::Utc ? text + "Z" : text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // An `Unspecified` time is taken as local here, but as UTC in `ToLocalTime`. Both use the
    // clock's present offset, not the one in force on that date.
    return Shifted(ticks - Slot<WallClock>().ZoneOffset().ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return Shifted(ticks + Slot<WallClock>().ZoneOffset().ticks, DateTimeKind::Local);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Checked before adding, so the sum cannot overflow. A sum that is negative or too late is
    // caught by the constructor.
    if (span.ticks > maxTicks) throw OutOfRangeError(outOfRange);
    return DateTime(ticks + span.ticks, kind);
}

DateTime WallClock::UtcNow() const {
    if (utcAtLaunch) return *utcAtLaunch + TimeSpan::FromSeconds(Time::RealNow()) + skipped;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::nanoseconds(sinceEpoch).count() / 100} + skipped;
}

TimeSpan WallClock::ZoneOffset() const {
    if (utcAtLaunch) return offset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes daylight saving time.
    return {local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

void WallClock::Set(DateTime localTime, TimeSpan zoneOffset) {
    offset = zoneOffset;
    skipped = {};
    // Subtracts the real time that `UtcNow` will add again. Setting 12:00 with a zone of +2 hours,
    // 30 seconds into the run, stores 09:59:30, and `UtcNow` then starts at 10:00:00. Earlier
    // skips are cleared above so that they do not shift the new time.
    utcAtLaunch = DateTime(localTime.Ticks(), DateTimeKind::Utc) - zoneOffset - TimeSpan::FromSeconds(Time::RealNow());
}

}  // namespace Engine
