/*
 * Turns the JSON text that the plug-in answers with into plain records, and those records into
 * dates and log text. ParseUserProfile, ParseAchievements and ParseScores share one pattern: Parse
 * checks the syntax, the outer shape is checked next, and a converter then reads the fields
 * through Member. Bad syntax, a wrong outer shape or a field of the wrong type ends as an empty
 * optional, so JSON exceptions do not reach the caller. Absent fields are no failure and take
 * default values.
 */
#include <nlohmann/json.hpp>

#include "dormant/social/gpgs_contracts.h"
#include "framework/build/platform_info.h"

namespace Modules::General::Abstraction::GooglePlayGameServices {
namespace {

using Json = nlohmann::json;

DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    // The ticks in one millisecond are worked out first, so 1500 milliseconds become 1500 times
    // that number, counted from the Unix epoch. A negative count gives a date before the epoch.
    return DateTime::UnixEpoch() + TimeSpan{milliseconds * (TimeSpan::ticksPerSecond / 1000)};
}

template <class T>
T Member(const Json& object, const char* name) {
    // A missing field and an explicit null both give T(), so a score without a rank gets rank 0. A
    // field of another type, such as text where a number is wanted, makes get throw a
    // Json::exception, which the parsing functions catch.
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? T() : found->get<T>();
}

NativeUserProfile ToUserProfile(const Json& object) {
    // The values fill the record by position, so their order here must follow the order of the
    // fields in NativeUserProfile.
    return {Member<std::string>(object, "id"),           Member<std::string>(object, "name"),
            Member<std::string>(object, "displayName"),  Member<std::string>(object, "title"),
            Member<std::string>(object, "iconImageUri"), Member<std::string>(object, "hiResImageUri")};
}

NativeAchievement ToAchievement(const Json& object) {
    NativeAchievement achievement;
    achievement.id = Member<std::string>(object, "id");
    achievement.name = Member<std::string>(object, "name");
    achievement.description = Member<std::string>(object, "description");
    achievement.xpValue = Member<std::int64_t>(object, "xpValue");
    // The number is cast without a range check, and an absent state or type becomes the enumerator
    // with value 0.
    achievement.state = static_cast<AchievementState>(Member<int>(object, "state"));
    achievement.type = static_cast<AchievementType>(Member<int>(object, "type"));
    achievement.lastUpdatedTimestamp = Member<std::int64_t>(object, "lastUpdatedTimestamp");
    achievement.currentSteps = Member<int>(object, "currentSteps");
    achievement.totalSteps = Member<int>(object, "totalSteps");
    achievement.revealedImageUri = Member<std::string>(object, "revealedImageUri");
    achievement.unlockedImageUri = Member<std::string>(object, "unlockedImageUri");
    return achievement;
}

NativeScore ToScore(const Json& object) {
    return {Member<std::int64_t>(object, "score"), Member<std::int64_t>(object, "timestampMillis"),
            Member<std::string>(object, "displayScore"), Member<std::string>(object, "playerId"),
            Member<std::int64_t>(object, "rank")};
}

std::optional<Json> Parse(std::string_view json) {
    // The false turns exceptions off: a syntax error, or empty text, gives a discarded value
    // instead, which the next line turns into an empty optional.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

template <class Record>
std::optional<std::vector<Record>> ParseList(std::string_view json, Record (*convert)(const Json&)) {
    const std::optional<Json> parsed = Parse(json);
    // An empty array passes this check and gives an empty list, which callers can tell from the
    // empty optional of a failed parse.
    if (!parsed || !parsed->is_array()) return std::nullopt;
    std::vector<Record> records;
    try {
        // One element that fails to convert drops the whole list, so a caller does not get part of
        // an answer.
        for (const Json& element : *parsed) records.push_back(convert(element));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return records;
}

}  // namespace

bool ZoGPGSSettings::IsGpgsEnabled() const {
    // The flag alone is not enough: with it set, the answer is still false on a store target other
    // than Google Play.
    return isGpgsEnabled && Arbel::PlatformInfo::GetAndroidTarget() == Arbel::AndroidTarget::GooglePlay;
}

std::string NativeUserProfile::ToString() const {
    return "[NativeUserProfile] id = " + id + ", name = " + name + ", displayName = " + displayName +
           ", title = " + title + ", iconImageUri = " + iconImageUri + ", hiResImageUri = " + hiResImageUri + ".";
}

DateTime NativeAchievement::LastReportedDate() const {
    return FromUnixMilliseconds(lastUpdatedTimestamp);
}

std::string NativeAchievement::ToString() const {
    return "LNativeAchievement] id=" + id + ", name=" + name + ", description=" + description + ", " +
           fmt::format("{0}={1}, {2}={3}, {4}={5}, ", "xpValue", xpValue, "state", EnumName(state), "type",
                       EnumName(type)) +
           fmt::format("{0}={1}, steps={2}/{3}, ", "lastUpdatedTimestamp", lastUpdatedTimestamp, currentSteps,
                       totalSteps) +
           "revealedImageUri=" + revealedImageUri + ", unlockedImageUri=" + unlockedImageUri + ".";
}

DateTime NativeScore::Date() const {
    return FromUnixMilliseconds(timestampMillis);
}

std::string NativeScore::ToString() const {
    return fmt::format("[NativeScore] {0}={1}, {2}={3}, ", "score", score, "timestampMillis", timestampMillis) +
           fmt::format("{0}={1}, {2}={3}, {4}={5}.", "displayScore", displayScore, "playerId", playerId, "rank", rank);
}

std::optional<NativeUserProfile> ParseUserProfile(std::string_view json) {
    const std::optional<Json> parsed = Parse(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    try {
        return ToUserProfile(*parsed);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<NativeAchievement>> ParseAchievements(std::string_view json) {
    return ParseList(json, &ToAchievement);
}

std::optional<std::vector<NativeScore>> ParseScores(std::string_view json, bool isSingleObject) {
    // The plug-in's answer for a single player is one object instead of an array. It becomes a
    // list of one, so callers handle both forms alike.
    if (!isSingleObject) return ParseList(json, &ToScore);
    const std::optional<Json> parsed = Parse(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    try {
        return std::vector{ToScore(*parsed)};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Modules::General::Abstraction::GooglePlayGameServices
