#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Drennick {
class LevelCollectiblesHandler;
}
namespace Drennick::Pipes {
class LevelSegmentBase;
class ReferenceLevel;
struct LevelFinishInfo;
enum class SpecialMechanicsType;
}  // namespace Drennick::Pipes
namespace Kestro::Gui {
class InGameScreen;
}

namespace Kestro::Services {

class IPlayerDataService;
class LevelCameraHandler;
enum class ThemeType;

/// Runs one level: creates its segments one after the other, reports their ends, and closes it after the last.
class Level : public Behaviour {
public:
    using Segment = Drennick::Pipes::LevelSegmentBase;
    using Collectibles = std::shared_ptr<Drennick::LevelCollectiblesHandler>;

    static constexpr const char* DelayCompleteTweenId = "level_segment_complete";

    void Initialize(std::shared_ptr<Drennick::Pipes::ReferenceLevel> referenceLevel);
    /// The same load until the segment has been created.
    TaskOf<Ref<Segment>> LoadLevelSegmentAsync();
    /// A segment that does not exist yet is created first, once the "BeforeSegment" interstitial has closed.
    void ActivateLevelSegment();
    void CompleteSegment();
    /// Moves on to the next segment. After the last one it gives the level's result, and disposes of the level.
    std::optional<Drennick::Pipes::LevelFinishInfo> FinishSegment();
    /// Back to the first segment; the mistakes stay.
    void ResetSegments();
    void Dispose();
    void SendSegmentChange() { SegmentChanged.Raise(); }
    ThemeType GetCurrentLevelThemeType() const;

    const std::shared_ptr<Drennick::Pipes::ReferenceLevel>& Reference() const { return reference; }
    int SegmentCount() const;
    int CurrentSegmentIndex() const { return currentSegmentIndex; }
    const Ref<Segment>& ActiveSegment() const { return activeSegment; }
    bool IsSuccessCurrentSegment() const;
    Drennick::Pipes::SpecialMechanicsType SpecialMechanicType() const;
    Ref<Gui::InGameScreen> ActiveGameScreen();
    const Collectibles& CollectiblesHandler() const { return collectiblesHandler; }
    void SetCollectiblesHandler(Collectibles handler) { collectiblesHandler = std::move(handler); }
    const std::shared_ptr<LevelCameraHandler>& GetLevelCameraHandler() const { return levelCameraHandler; }
    Ref<IPlayerDataService> PlayerDataService();

    Event<> SegmentChanged;
    Event<> SegmentActivated;

private:
    void CreateLevelSegment(Callback<> onCreated);
    void InstantiateSegment(const std::string& path);
    void StartSegment();
    void OnLevelCameraComplete();
    void CountMistake();
    void DisposeActiveSegment();
    const std::string& CurrentSegmentPath() const;

    std::shared_ptr<Drennick::Pipes::ReferenceLevel> reference;
    Ref<Segment> segmentTemplate;
    Ref<Segment> activeSegment;
    Tween completeTween;
    int currentSegmentIndex = 0;
    Ref<Gui::InGameScreen> gameScreen;
    bool wasPopupShown = false;  ///< Some segment of this level has been activated.
    bool wasTutorialShown = false;
    bool isLevelActive = false;
    bool isSegmentComplete = false;
    Collectibles collectiblesHandler;
    std::shared_ptr<LevelCameraHandler> levelCameraHandler;
    Ref<IPlayerDataService> playerDataService;
    std::optional<TaskOf<Ref<Segment>>> loadRequest;

    AUTHORED_FIELDS(Level, Behaviour);
};

}  // namespace Kestro::Services
