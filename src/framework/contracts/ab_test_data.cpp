/*
 * Parses and prints iOS version numbers, sets the default event sampling for two analytics
 * modules, and keeps the list of A/B record types an application needs. The storage works with two
 * lists: names, which are its authored field, and type keys, which turn a name back into a type.
 * AddTestData fills both, RemoveTestData touches only the names, and GetAllTestDataTypes joins
 * them by name.
 */
#include "framework/contracts/ab_test_data.h"

#include <charconv>

namespace Modules::General {

namespace {

std::string QualifiedName(const Arbel::Ioc::TypeKey& type) {
    return Arbel::Ioc::TypeNameHelper::GetTypeDisplayName(type);
}

}  // namespace

std::string AbTestPopupData::AttPopupTargetIosVersion() const {
    return fmt::format("{}", fmt::join(targetIosVersion, "."));
}

AbTestPopupData::Version AbTestPopupData::Parse(std::string_view text) {
    Version version;
    const char* end = text.data() + text.size();
    // "14.5" gives 14, steps over the dot, gives 5 and returns {14, 5}. A lone "14" ends with too
    // few parts, and a fifth part is not read because the loop stops at four; both end in the
    // throw.
    for (const char* at = text.data(); version.size() < 4;) {
        const auto [next, error] = std::from_chars(at, end, version.emplace_back());
        // Catches an empty part, as in "14.", a number too large for int, and a negative one,
        // which from_chars accepts.
        if (error != std::errc() || version.back() < 0) break;
        if (next == end && version.size() >= 2) return version;
        if (next == end || *next != '.') break;
        at = next + 1;
    }
    throw FormatError(fmt::format("\"{}\" is not a version number", text));
}

// clang-format off
SamplingAbTestData::SamplingAbTestData() : SamplingDropEvents{
    "mopub_interstitial_availability_check", "level_finish", "sublevel_finish", "level_start", "sublevel_start",
    "mopub_interstitial_request", "mopub_interstitial_answer", "mopub_video_request", "mopub_video_answer",
    "mopub_interstitial_show", "mopub_video_show", "mopub_video_availability_check", "mopub_interstitial_click",
    "mopub_video_click", "mopub_banner_availability_check", "mopub_banner_show", "mopub_banner_click",
    "af_mopub_video_reward_placement_show", "af_mopub_video_reward", "matches_count_1", "matches_count_3",
    "matches_count_7", "matches_count_15", "matches_count_30", "sessions_count_3", "matches_count_60",
    "matches_count_80", "matches_count_100", "sessions_count_10", "sessions_count_15", "sessions_count_20",
    "sessions_count_30", "chests9_finish", "chest_finish", "lottery_finish", "upgrade_purchased",
    "collection_open_by_button", "collection_item_selected", "piggy_bank_finish", "mopub_interstitial_try_show",
    "mopub_interstitial_close", "mopub_video_try_show", "mopub_video_close", "mopub_interstitial_expire",
    "mopub_video_expire", "max_interstitial_availability_check", "max_interstitial_request",
    "max_interstitial_answer", "max_video_request", "max_video_answer", "max_interstitial_show", "max_video_show",
    "max_video_availability_check", "max_interstitial_click", "max_video_click", "max_banner_availability_check",
    "max_banner_show", "max_banner_click", "af_max_video_reward_placement_show", "af_max_video_reward",
    "max_interstitial_try_show", "max_interstitial_close", "max_video_try_show", "max_video_close",
    "huawei_interstitial_availability_check", "huawei_interstitial_request", "huawei_interstitial_answer",
    "huawei_video_request", "huawei_video_answer", "huawei_interstitial_show", "huawei_video_show",
    "huawei_video_availability_check", "huawei_interstitial_click", "huawei_video_click",
    "huawei_banner_availability_check", "huawei_banner_show", "huawei_banner_click",
    "af_huawei_video_reward_placement_show", "af_huawei_video_reward", "huawei_interstitial_close",
    "huawei_video_close"
} {}
// clang-format on

ModulesSamplingAbTestData::ModulesSamplingAbTestData() {
    // The empty braces stand for a default record, so this module keeps the 95 percent and the
    // full event list.
    SamplingTestDataPerModule.Add("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor", {});
    // Indexing creates the entry with those same defaults, which is why both the percentage and
    // the events are then cleared.
    SamplingAbTestData& unsampled = SamplingTestDataPerModule["Modules.Firebase.FirebaseAnalyticsServiceImplementor"];
    unsampled.SamplingDropPercent = 0;
    unsampled.SamplingDropEvents.clear();
}

void RequiredAbDataStorage::AddTestData(const Arbel::Ioc::TypeKey& type) {
    // The lists are checked separately, because a name can be listed while its type is not yet
    // known.
    if (std::ranges::count(knownTypes, type) == 0) knownTypes.push_back(type);
    if (std::ranges::count(requiredAbDataClasses, QualifiedName(type)) == 0)
        requiredAbDataClasses.push_back(QualifiedName(type));
}

void RequiredAbDataStorage::RemoveTestData(const Arbel::Ioc::TypeKey& type) {
    // The type stays known, so adding it again only has to list the name.
    std::erase(requiredAbDataClasses, QualifiedName(type));
}

std::vector<Arbel::Ioc::TypeKey> RequiredAbDataStorage::GetAllTestDataTypes() const {
    std::vector<Arbel::Ioc::TypeKey> types;
    for (const std::string& name : requiredAbDataClasses) {
        const auto known = std::ranges::find(knownTypes, name, QualifiedName);
        // Keeps the result in step with the names: three names with the second unknown give three
        // keys, the second empty.
        types.push_back(known == knownTypes.end() ? Arbel::Ioc::TypeKey() : *known);
    }
    return types;
}

}  // namespace Modules::General
