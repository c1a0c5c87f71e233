/*
 * Turns level and stage signals into start and finish events that survive an abrupt end of the
 * run. A start fills a map, sends it and stores it as JSON; the finish adds its results to the
 * same map, sends it and then blanks the stored record. A record still present at the next launch
 * therefore belongs to a run that never reported its finish, and it is sent as a quit. That has to
 * happen before a new level or stage starts, because a start overwrites the record under the same
 * key.
 */
#include "analytics/senders/level_analytics_sender.h"

#include "analytics/providers/apps_flyer_analytics_service_implementor.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/events/level_events.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/player/player_data_service.h"
#include "game_services/skins/skins.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/finish_info.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Modules::Analytics {

using General::CustomPlayerPrefs;

namespace {

constexpr int Milestones[] = {5, 10, 15, 25, 35, 50, 75, 100};

// Reached when the value matches none of the named cases, which a cast from int can produce. The
// event still goes out, with "none" as its result.
std::string Unsupported(int value) {
    Log::Error(fmt::format("{} level result is not supported", value));
    return "none";
}

std::string ResultText(SegmentResult result) {
    switch (result) {
        case SegmentResult::Complete:
            return "win";
        case SegmentResult::Fail:
            return "lose";
        case SegmentResult::Exit:
            return "leave";
        case SegmentResult::Restart:
            return "restart";
        case SegmentResult::GameQuit:
            return "game_quit";
    }
    return Unsupported(static_cast<int>(result));
}

std::string ResultText(LevelResult result) {
    switch (result) {
        case LevelResult::Complete:
            return "win";
        case LevelResult::Exit:
            return "leave";
        case LevelResult::GameQuit:
            return "game_quit";
    }
    return Unsupported(static_cast<int>(result));
}

// The cast drops the fraction: from 10.5 to 70.25 is 59.75 seconds, reported as 59.
std::int64_t SecondsSince(float start) {
    return static_cast<std::int64_t>(Time::Now() - start);
}

// An empty map is stored as an empty string, which `SendPending` takes as "no record"; as JSON it
// would be an object and count as one.
void StoreRecord(std::string_view key, const BoxedMap& data) {
    CustomPlayerPrefs::SetString(key, data.empty() ? std::string() : ToJson(data), true);
}

}  // namespace

LevelAnalyticsSender::LevelAnalyticsSender(Ref<Ombrik::IAnalytics> analytics,
                                           Ref<Kestro::Services::LevelService> levelService,
                                           Ref<Kestro::Services::IPlayerDataService> dataService,
                                           Kestro::Services::LevelEvents& levelEvents)
    : levelEvents(levelEvents),
      analytics(std::move(analytics)),
      dataService(std::move(dataService)),
      levelService(std::move(levelService)) {
    // Registered under `this`, which is how `Dispose` finds them again. A signal added here needs
    // its `RemoveAll` there.
    levelEvents.LevelStarted.Add(this, &LevelAnalyticsSender::OnLevelStarted);
    levelEvents.SegmentStarted.Add(this, &LevelAnalyticsSender::OnSegmentStarted);
    levelEvents.SegmentFinished.Add(this, &LevelAnalyticsSender::OnSegmentFinished);
    levelEvents.SegmentSkipped.Add(this, &LevelAnalyticsSender::OnSegmentSkipped);
    levelEvents.LevelExited.Add(this, &LevelAnalyticsSender::OnLevelExited);
    levelEvents.LevelComplete.Add(this, &LevelAnalyticsSender::OnLevelComplete);
    // The count runs on across launches: it is read once here, then raised and saved at each level
    // start.
    globalLevelStartCount = CustomPlayerPrefs::GetInt(LevelStartCountKey, 0);
}

void LevelAnalyticsSender::Dispose() {
    levelEvents.LevelStarted.RemoveAll(this);
    levelEvents.SegmentStarted.RemoveAll(this);
    levelEvents.SegmentFinished.RemoveAll(this);
    levelEvents.SegmentSkipped.RemoveAll(this);
    levelEvents.LevelExited.RemoveAll(this);
    levelEvents.LevelComplete.RemoveAll(this);
    // `segmentData` is filled from a stage's start to its finish, so empty means that no stage is
    // open. A second call ends here too, since finishing the stage clears the map. Between two
    // stages the level isn't closed here, and its stored record stays for
    // `SendLevelFinishAfterLoading`.
    if (segmentData.empty()) return;
    // Called directly, as the signals are already cut off. The stage closes before its level, the
    // same order as in `SendPreviousGameEvents`.
    OnSegmentFinished(Drennick::Pipes::SegmentFinishInfo(SegmentResult::GameQuit));
    OnLevelExited(Drennick::Pipes::LevelFinishInfo(LevelResult::GameQuit));
}

void LevelAnalyticsSender::SendPreviousGameEvents() {
    SendSegmentFinishAfterLoading();
    SendLevelFinishAfterLoading();
}

void LevelAnalyticsSender::SendSegmentFinishAfterLoading() {
    SendPending(StageStartKey, "stage_finish", {"time", "soft_reward"});
}

void LevelAnalyticsSender::SendLevelFinishAfterLoading() {
    SendPending(LevelStartKey, "level_finish", {"time", "soft_reward", "progress", "stars", "skips"});
}

// `zeros` names the figures that can't be known after an abrupt end. Together with "result" they
// have to match what the live finish handlers set, so that both kinds of event carry the same
// fields. A stored stage with `stage_number` 2 goes out as "stage_finish" with that 2,
// "game_quit", and 0 for time and reward.
void LevelAnalyticsSender::SendPending(std::string_view key, const std::string& eventName,
                                       std::initializer_list<const char*> zeros) {
    const std::string stored = CustomPlayerPrefs::GetString(key);
    if (stored.empty()) return;
    // A record that cannot be read would otherwise stay and fail every launch: it is dropped unsent.
    std::optional<BoxedMap> record = ParseJsonObject(stored);
    // Blanked before the send, so a send that fails can't leave the record to go out again.
    CustomPlayerPrefs::SetString(key, "", true);
    if (!record) return;
    record->Set("result", "game_quit");
    for (const char* zero : zeros) record->Set(zero, std::int64_t{0});
    Send(eventName, *record);
}

// The name, loop and random flag come from fields set in `OnLevelStarted`, while the level number
// and skins are read afresh. A stage event therefore shows a skin changed since the level began.
void LevelAnalyticsSender::FillLevelData(BoxedMap& data) const {
    const Ref<Kestro::Services::Skins> skins = dataService->Skins();
    data.Set("level_number", dataService->CurrentLevel());
    data.Set("level_name", currentLevelType);
    data.Set("level_loop", currentLevelLoop);
    data.Set("level_random", std::int64_t{currentGroupRandomLevels ? 1 : 0});
    data.Set("skin_id", EnumName(skins->PlumberSkin()));
    data.Set("pet_id", EnumName(skins->Pet()));
    data.Set("pipe_id", EnumName(skins->Connector()));
}

void LevelAnalyticsSender::Send(const std::string& eventName, BoxedMap& data) {
    analytics->SendEvent(eventName, data);
    analytics->SendBuffer();
}

void LevelAnalyticsSender::OnLevelStarted() {
    CustomPlayerPrefs::SetInt(LevelStartCountKey, ++globalLevelStartCount, true);
    // These three have to be set before `FillLevelData`, which copies them into the map. The
    // level's stages use the same values later.
    currentLevelType = levelService->ActiveLevel()->Reference()->Id();
    currentLevelLoop = levelService->LevelsLoop();
    currentGroupRandomLevels = levelService->RandomLevelsSequenceInGroup();
    segmentStartsInLevel = 0;
    segmentSkips = 0;
    levelData.Clear();
    FillLevelData(levelData);
    levelStartTime = Time::Now();
    Send("level_start", levelData);
    // Stored after the send, so a record found at the next launch stands for a start that was
    // already passed on.
    StoreRecord(LevelStartKey, levelData);
}

void LevelAnalyticsSender::OnSegmentStarted() {
    // Counts starts, not different stages: if the first stage starts twice, `stage_count` goes 1,
    // 2 while `stage_number` stays 1.
    ++segmentStartsInLevel;
    segmentStartTime = Time::Now();
    const Ref<Kestro::Services::Level>& level = levelService->ActiveLevel();
    segmentData.Clear();
    FillLevelData(segmentData);
    segmentData.Set("stage_number", level->CurrentSegmentIndex() + 1);
    segmentData.Set("stage_name", level->ActiveSegment()->GetObject()->Name());
    segmentData.Set("stage_count", segmentStartsInLevel);
    Send("stage_start", segmentData);
    StoreRecord(StageStartKey, segmentData);
}

// The fields from the start are still in `segmentData`, so the finish repeats them beside its
// results. The clear at the end is what marks the stage as closed.
void LevelAnalyticsSender::OnSegmentFinished(const Drennick::Pipes::SegmentFinishInfo& info) {
    segmentData.Set("result", ResultText(info.Result));
    segmentData.Set("time", SecondsSince(segmentStartTime));
    segmentData.Set("soft_reward", std::int64_t{info.MoneyReward});
    Send("stage_finish", segmentData);
    CustomPlayerPrefs::SetString(StageStartKey, "", true);
    segmentData.Clear();
}

// Sends nothing itself; the total goes out as "skips" with the level's finish.
void LevelAnalyticsSender::OnSegmentSkipped() {
    ++segmentSkips;
}

void LevelAnalyticsSender::OnLevelExited(const Drennick::Pipes::LevelFinishInfo& info) {
    levelTime = SecondsSince(levelStartTime);
    levelData.Set("result", ResultText(info.Result));
    levelData.Set("time", levelTime);
    levelData.Set("soft_reward", std::int64_t{info.MoneyReward});
    // Either 100 or 0, with nothing between: leaving on the last stage still reports 0.
    levelData.Set("progress", std::int64_t{info.Result == LevelResult::Complete ? 100 : 0});
    levelData.Set("stars", info.StarsCount);
    levelData.Set("skips", segmentSkips);
    Send("level_finish", levelData);
    CustomPlayerPrefs::SetString(LevelStartKey, "", true);
    levelData.Clear();
}

void LevelAnalyticsSender::OnLevelComplete() {
    const int level = dataService->CurrentLevel();
    // Level 10 sends "complete_level_10", level 11 sends nothing. The event goes straight to
    // AppsFlyer, past `analytics`, and without the level's data.
    if (std::ranges::find(Milestones, level) == std::end(Milestones)) return;
    AppsFlyerAnalyticsServiceImplementor::SendStaticEvent("complete_level_" + std::to_string(level));
}

}  // namespace Modules::Analytics
