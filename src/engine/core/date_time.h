#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    /// Throws `OutOfRangeError` for a length that does not fit.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / (ticksPerSecond / 1000) % 1000); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment from the year 1 to 9999, in ticks of 100 ns. Comparison ignores the kind.
class DateTime {
public:
    static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    /// Both throw `OutOfRangeError` for a moment that does not exist.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

    /// Reads "2026-03-10T12:00:00", with an optional fraction and an optional "Z".
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// The form that `ParseIso` reads.
    std::string ToIso() const;

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// The wall clock and its zone, as a runtime slot. It follows the system's until it is set.
class WallClock {
public:
    DateTime UtcNow() const;
    TimeSpan ZoneOffset() const;

    /// From now on the clock starts at `localTime` and advances with the game's real time.
    void Set(DateTime localTime, TimeSpan zoneOffset = {});
    void Skip(TimeSpan span) { skipped = skipped + span; }

private:
    std::optional<DateTime> utcAtLaunch;
    TimeSpan offset;
    TimeSpan skipped;
};

}  // namespace Engine
