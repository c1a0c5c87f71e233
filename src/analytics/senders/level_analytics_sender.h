#pragma once

#include "analytics/common_events.h"
#include "analytics/registry/contracts.h"
#include "game_services/forward.h"

namespace Drennick::Pipes {
struct SegmentFinishInfo;
struct LevelFinishInfo;
}  // namespace Drennick::Pipes

namespace Kestro::Services {
class LevelEvents;
class LevelService;
class IPlayerDataService;
}  // namespace Kestro::Services

namespace Modules::Analytics {

/// Reports levels and stages, and keeps a started one in the preferences until its finish has gone out.
class LevelAnalyticsSender : public Object {
public:
    static constexpr std::string_view LevelStartCountKey = "analitics_level_start_count";
    static constexpr std::string_view LevelStartKey = "analitics_level_start";
    static constexpr std::string_view StageStartKey = "analitics_stage_start";

    LevelAnalyticsSender(Ref<Ombrik::IAnalytics> analytics, Ref<Kestro::Services::LevelService> levelService,
                         Ref<Kestro::Services::IPlayerDataService> dataService,
                         Kestro::Services::LevelEvents& levelEvents);

    /// Sends a stage or level record left by a run that ended abruptly, as a quit.
    void SendSegmentFinishAfterLoading();
    void SendLevelFinishAfterLoading();
    void SendPreviousGameEvents();

    /// Unsubscribes, and closes an open stage and its level as a quit.
    void Dispose();

    int GlobalLevelStartCount() const { return globalLevelStartCount; }

private:
    void OnLevelStarted();
    void OnSegmentStarted();
    void OnSegmentFinished(const Drennick::Pipes::SegmentFinishInfo& info);
    void OnSegmentSkipped();
    void OnLevelExited(const Drennick::Pipes::LevelFinishInfo& info);
    void OnLevelComplete();

    void FillLevelData(BoxedMap& data) const;
    void Send(const std::string& eventName, BoxedMap& data);
    void SendPending(std::string_view key, const std::string& eventName, std::initializer_list<const char*> zeros);

    Kestro::Services::LevelEvents& levelEvents;
    Ref<Ombrik::IAnalytics> analytics;
    Ref<Kestro::Services::IPlayerDataService> dataService;
    Ref<Kestro::Services::LevelService> levelService;
    BoxedMap levelData;
    BoxedMap segmentData;
    int globalLevelStartCount = 0;
    std::string currentLevelType = "None";
    int currentLevelLoop = 1;
    bool currentGroupRandomLevels = false;
    float levelStartTime = 0;
    float segmentStartTime = 0;
    std::int64_t levelTime = 0;
    int segmentStartsInLevel = 0;
    int segmentSkips = 0;
};

}  // namespace Modules::Analytics
