#pragma once

#include "game_services/player/player_data_service.h"

namespace Kestro::Services {

using ReferenceLevels = std::vector<std::shared_ptr<Drennick::Pipes::ReferenceLevel>>;

/// The group that holds the current level, and the order in which its levels are played now.
struct LevelGroupCache {
    std::shared_ptr<Drennick::Pipes::ReferenceLevelGroup> ReferenceGroup;
    ReferenceLevels LevelsInRightOrder;
};

/// Turns the player's level number into a level to play. Past the last level, the groups come round again, shuffled.
class LevelService : public Object {
public:
    explicit LevelService(Ref<IPlayerDataService> playerDataService)
        : playerDataService(std::move(playerDataService)) {}

    /// The level number less one; never negative.
    int CurrentGlobalLevelIndex() const { return std::max(playerDataService->CurrentLevel(), 1) - 1; }
    void SetCurrentGlobalLevelIndex(int value);
    int CurrentGroupIndex() const { return currentGroupIndex; }
    void SetCurrentGroupIndex(int value) { currentGroupIndex = value; }
    int CurrentLevelIndexInGroup() const { return currentLevelIndexInGroup; }
    void SetCurrentLevelIndexInGroup(int value) { currentLevelIndexInGroup = value; }
    bool RandomLevelsSequenceInGroup() const { return randomLevelsSequenceInGroup; }
    void SetRandomLevelsSequenceInGroup(bool value) { randomLevelsSequenceInGroup = value; }
    bool AreLevelsOnRepeat() const { return areLevelsOnRepeat; }
    void SetAreLevelsOnRepeat(bool value) { areLevelsOnRepeat = value; }
    /// What a dungeon pays.
    int CustomLevelResultMoneyAmount() const { return customLevelResultMoneyAmount; }
    void SetCustomLevelResultMoneyAmount(int value) { customLevelResultMoneyAmount = value; }

    std::shared_ptr<Drennick::Pipes::ReferenceLevelGroup> CurrentReferenceLevelGroup() const {
        return groupCache.ReferenceGroup;
    }
    std::shared_ptr<Drennick::Pipes::ReferenceLevel> CurrentReferenceLevel() const {
        return groupCache.LevelsInRightOrder.at(static_cast<std::size_t>(currentLevelIndexInGroup));
    }
    const ReferenceLevels& CurrentLevelsOrderInGroup() const { return groupCache.LevelsInRightOrder; }
    const Ref<Level>& ActiveLevel() const { return activeLevel; }
    /// Lasts until a level with another number is loaded.
    const std::shared_ptr<LevelMistakesController>& LevelMistakes() const { return levelMistakes; }
    int LevelsCount() const;
    /// Which pass over all the levels this is, from 1.
    int LevelsLoop() const;

    void Initialize() { UpdateLevelGroupData(); }
    /// Loads the level unless one is loaded, and gives the load of its current segment.
    TaskOf<Ref<Drennick::Pipes::LevelSegmentBase>> LoadLevelAsync();
    /// Takes an index, from 0.
    void LoadLevel(int globalLevelNumber);
    void ActivateLevel();
    void RestartLevel();
    void DisposeActiveLevel();
    void MarkLevelComplete();
    /// The level cheat; `level` is an index.
    void UaJumpToLevel(int level, bool start);

    Event<Ref<Level>> SegmentChanged;  ///< Also when a level has been loaded.
    Event<Ref<Level>> SegmentActivated;

private:
    void UpdateLevelGroupData();
    void CacheGroup(int groupIndex);
    void ReplaceActiveLevel();
    Task ReleaseSegments(std::vector<std::string> paths);
    void OnSegmentChanged();

    Ref<IPlayerDataService> playerDataService;
    LevelGroupCache groupCache;
    Ref<Level> activeLevel;
    std::shared_ptr<LevelMistakesController> levelMistakes;
    int loadedLevelIndex = -1;
    int currentGroupIndex = -1;
    int currentLevelIndexInGroup = 0;
    bool randomLevelsSequenceInGroup = false;
    int customLevelResultMoneyAmount = 0;
    bool areLevelsOnRepeat = false;
};

}  // namespace Kestro::Services
