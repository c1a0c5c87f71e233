/*
 * Turns the player's stored level number into a group and a place within it, and keeps one active
 * Level for that place. Loading follows a fixed order: mistakes counter, player's number, group
 * data, then the Level itself, which is built from the reference that the group data selects. The
 * Level's events are passed on to this service's own listeners. Disposing of a level destroys its
 * object first and releases its segment templates over the next frames.
 */
#include "game_services/levels/level_service.h"

#include "framework/collections/array_extension.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_mistakes_controller.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Kestro::Services {

namespace {

const auto& Groups() {
    return DataHub::Instance()->Levels()->LevelsGroups();
}

int CountOf(const std::shared_ptr<Drennick::Pipes::ReferenceLevelGroup>& group) {
    return static_cast<int>(group->Levels().size());
}

}  // namespace

void LevelService::SetCurrentGlobalLevelIndex(int value) {
    // The argument counts from 0 and the stored number from 1, so index 4 is stored as level 5.
    const int levelNumber = std::clamp(value, 0, IPlayerDataService::MostLevel - 1) + 1;
    if (levelNumber == playerDataService->CurrentLevel()) return;
    playerDataService->SetCurrentLevel(levelNumber);
    UpdateLevelGroupData();
}

int LevelService::LevelsCount() const {
    int count = 0;
    for (const auto& group : Groups()) count += CountOf(group);
    return count;
}

int LevelService::LevelsLoop() const {
    // With 10 levels, index 9 is still pass 1 and index 10 begins pass 2. Having no levels counts
    // as pass 1, which also avoids a division by zero.
    return LevelsCount() == 0 ? 1 : CurrentGlobalLevelIndex() / LevelsCount() + 1;
}

void LevelService::UpdateLevelGroupData() {
    if (Groups().empty()) throw OutOfRangeError("The levels data has no group");
    if (LevelsCount() == 0) throw ContentError("The levels data has no level in any of its groups");

    std::size_t group = 0;
    // The remainder is below the total of all groups, so the walk below stops inside one of them.
    // With groups of 3 and 4 levels, index 5 becomes place 2 (from 0) of the second group, and
    // index 12 lands on the same place in the next pass.
    currentLevelIndexInGroup = CurrentGlobalLevelIndex() % LevelsCount();
    while (currentLevelIndexInGroup >= CountOf(Groups()[group])) currentLevelIndexInGroup -= CountOf(Groups()[group++]);
    // Set before CacheGroup, which reads the flag to choose between the shuffled and the authored
    // order.
    areLevelsOnRepeat = randomLevelsSequenceInGroup = LevelsLoop() > 1;
    // The order is taken anew only when the group changes, so a shuffled order holds still while
    // the player moves through the group.
    if (static_cast<int>(group) != currentGroupIndex) CacheGroup(static_cast<int>(group));
}

void LevelService::CacheGroup(int groupIndex) {
    currentGroupIndex = groupIndex;
    const auto& group = Groups()[static_cast<std::size_t>(groupIndex)];
    groupCache = {group, randomLevelsSequenceInGroup
                             ? General::ArrayExtension::RandomObjects(group->Levels(), CountOf(group))
                             : group->Levels()};
}

TaskOf<Ref<Drennick::Pipes::LevelSegmentBase>> LevelService::LoadLevelAsync() {
    if (!activeLevel) LoadLevel(CurrentGlobalLevelIndex());
    return activeLevel->LoadLevelSegmentAsync();
}

void LevelService::LoadLevel(int globalLevelNumber) {
    // Loading the same index again keeps the counter, so mistakes made before a reload still count
    // towards the stars.
    if (!levelMistakes || globalLevelNumber != loadedLevelIndex) {
        loadedLevelIndex = globalLevelNumber;
        levelMistakes = std::make_shared<LevelMistakesController>(DataHub::Instance()->Levels());
    }
    SetCurrentGlobalLevelIndex(globalLevelNumber);
    // The setter above returns early when the number is unchanged, so the group data is brought up
    // to date here as well.
    UpdateLevelGroupData();
    ReplaceActiveLevel();
    OnSegmentChanged();
}

void LevelService::ReplaceActiveLevel() {
    DisposeActiveLevel();
    const auto reference = CurrentReferenceLevel();
    activeLevel = SceneObject::Create(reference->Id())->AddComponent<Level>();
    activeLevel->Initialize(reference);
    // Nothing that Initialize raises reaches these handlers; LoadLevel announces the new level
    // itself once this method returns.
    activeLevel->SegmentChanged.Add(this, &LevelService::OnSegmentChanged);
    activeLevel->SegmentActivated.Add(this, [this] { SegmentActivated.Raise(activeLevel); });
    activeLevel->GetTransform()->SetParent(GameManager::Instance()->GameRoot(), false);
}

void LevelService::OnSegmentChanged() {
    SegmentChanged.Raise(activeLevel);
    ServicesHub::Instance()->GameEventService()->ThemeEvents().SetTheme(activeLevel->GetCurrentLevelThemeType());
}

void LevelService::ActivateLevel() {
    activeLevel->ActivateLevelSegment();
    GameManager::Instance()->SetWasGameStarted(true);
}

void LevelService::RestartLevel() {
    activeLevel->ResetSegments();
    ActivateLevel();
}

void LevelService::DisposeActiveLevel() {
    // This copy keeps the level within reach after `activeLevel` has been cleared, for its segment
    // paths are still needed at the end.
    const Ref<Level> level = activeLevel;
    if (!level) return;
    level->SegmentChanged.RemoveAll(this);
    level->SegmentActivated.RemoveAll(this);
    level->Dispose();
    Destroy(level->GetObject());
    activeLevel = nullptr;
    // The paths go in by value, since the task runs on after the level that owns them has been
    // destroyed.
    RunTask(this, ReleaseSegments(level->Reference()->SegmentPaths()));
}

// The templates of a level's segments hold its models and pictures, on the GPU too. They are let go once the level
// has been destroyed, so that levels played one after another do not pile up in memory.
Task LevelService::ReleaseSegments(std::vector<std::string> paths) {
    co_await NextFrame();  // The level is destroyed at the end of the frame that disposed of it.
    for (const std::string& path : paths) {
        // Checked after the wait, because a new level may have become active by then and share a
        // template with the old one.
        const bool isInUse = activeLevel && std::ranges::count(activeLevel->Reference()->SegmentPaths(), path) > 0;
        if (!isInUse) Assets().UnloadTemplate(path);
    }
    co_await NextFrame();  // And so are the templates.
    Assets().UnloadUnused();
}

void LevelService::MarkLevelComplete() {
    const Ref<IGameEventService> events = ServicesHub::Instance()->GameEventService();
    events->LevelEvents().CompleteLevel();
    // Listeners to CompleteLevel still see the finished level's index, while those to
    // PrepareLevelExit see the next one. Only the stored number and the group data move on; the
    // active Level stays until it is replaced or disposed of.
    SetCurrentGlobalLevelIndex(CurrentGlobalLevelIndex() + 1);
    events->ResultEvents().PrepareLevelExit();
    playerDataService->SetWasMenuAnimationShown(false);
}

void LevelService::UaJumpToLevel(int level, bool start) {
    LoadLevel(level);
    if (start) ActivateLevel();
}

}  // namespace Kestro::Services
