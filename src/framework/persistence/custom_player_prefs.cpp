/*
 * Hands ints, floats and texts to the preference store as they are, and builds the other types on
 * them: a bool becomes an int, a double or a date-time becomes text. A date-time is first packed
 * into one 64-bit number, so changing the bit layout would make saved dates unreadable.
 */
#include "framework/persistence/custom_player_prefs.h"

#include "platform/preference_store.h"

namespace Modules::General {
namespace {

// Bit 62 marks UTC and bit 63 local time; with neither set the kind is unspecified. The lower 62
// bits hold the ticks.
constexpr int64_t utcBit = int64_t{1} << 62;
// This is the sign bit, so local times are stored as negative numbers.
constexpr int64_t localBit = std::numeric_limits<int64_t>::min();
constexpr int64_t ticksMask = utcBit - 1;

Platform::PreferenceStore& Store() {
    return Platform::PreferenceStore::Get();
}

int64_t ZoneTicks() {
    return Slot<WallClock>().ZoneOffset().ticks;
}

int64_t ToBinary(DateTime time) {
    // The mask wraps times that fall before UTC tick 0. Local tick 0 at two hours east is -2 h,
    // and is kept as 2^62 minus 2 h; `FromBinary` subtracts 2^62 and adds the 2 h to get 0 again.
    if (time.Kind() == DateTimeKind::Local) return ((time.Ticks() - ZoneTicks()) & ticksMask) | localBit;
    return time.Ticks() | (time.Kind() == DateTimeKind::Utc ? utcBit : 0);
}

std::optional<DateTime> FromBinary(int64_t binary) {
    int64_t ticks = binary & ticksMask;
    DateTimeKind kind = binary & utcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if (binary & localBit) {
        kind = DateTimeKind::Local;
        // The first hours of the year 1, east of Greenwich, lie before UTC begins and have wrapped around.
        if (ticks > utcBit - TimeSpan::ticksPerDay) ticks -= utcBit;
        // Uses the offset at the time of reading: 12:00 saved at +2 h is stored as 10:00 and reads
        // as 13:00 at +3 h.
        ticks += ZoneTicks();
        // West of Greenwich the sum can fall below 0: 1 h read at -5 h gives -4 h, which becomes
        // 20 h.
        if (ticks < 0) ticks += TimeSpan::ticksPerDay;
    }
    // Any 64-bit number can parse, so the range is checked before a date is built from it.
    if (ticks < 0 || ticks > DateTime::maxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

int ToStored(bool value) {
    return value ? CustomPlayerPrefs::BOOL_TRUE_INT_VALUE : CustomPlayerPrefs::BOOL_FALSE_INT_VALUE;
}

}  // namespace

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Store().SetInt(key, value);
    if (isSaveImmediately) Save();
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Store().SetFloat(key, value);
    if (isSaveImmediately) Save();
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    Store().SetString(key, value);
    if (isSaveImmediately) Save();
}

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, ToStored(value), isSaveImmediately);
}

void CustomPlayerPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    // 17 significant digits are enough for a double to come back exactly the same.
    SetString(key, fmt::format(DOUBLE_FORMAT_SPECIFIER, value), isSaveImmediately);
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    SetString(key, std::to_string(ToBinary(value)), isSaveImmediately);
}

int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    // The default takes the same int form as a stored value. Only 1 counts as true, so a stored 2
    // reads as false.
    return GetInt(key, ToStored(defaultValue)) == BOOL_TRUE_INT_VALUE;
}

double CustomPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    return StringExtension::TryParse<double>(GetString(key)).value_or(defaultValue);
}

DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::optional<int64_t> binary = StringExtension::TryParse<int64_t>(GetString(key));
    return binary ? FromBinary(*binary).value_or(defaultValue) : defaultValue;
}

bool CustomPlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void CustomPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    Save();
}

void CustomPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
    Save();
}

void CustomPlayerPrefs::Save() {
    Store().Save();
}

}  // namespace Modules::General
