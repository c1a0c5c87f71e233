/*
 * Connects level completion to the scheduled actions. A completed level is passed to each action,
 * which may mark itself pending; a flow state then takes it with TryUsePendingAction and gives it
 * back with FinishAction. SetActions has to run before levels are completed, since until then
 * there is nothing to mark, and Dispose ends the subscription made in the constructor.
 */
#include "app_flow/meta_actions/meta_actions_manager.h"

#include "game_services/levels/level_service.h"

namespace Kestro::Gui {

MetaActionsManager::MetaActionsManager(Ref<Services::LevelService> levelService, Services::LevelEvents& levelEvents)
    : _levelService(std::move(levelService)), _levelEvents(levelEvents) {
    _levelEvents.LevelComplete.Add(this, &MetaActionsManager::OnLevelComplete);
}

void MetaActionsManager::Dispose() {
    _levelEvents.LevelComplete.Remove(this, &MetaActionsManager::OnLevelComplete);
}

void MetaActionsManager::SetActions(const std::vector<MetaActionConfig>& configs) {
    _actions.clear();
    _actionsDictionary = {};
    for (const MetaActionConfig& config : configs) {
        if (_actionsDictionary.Contains(config.type)) {
            Log::Error(fmt::format("Duplicate action config {}", EnumName(config.type)));
            continue;
        }
        // _actions owns the object and keeps the order of the rows; the dictionary only refers to
        // it for lookup by type.
        _actionsDictionary.Set(config.type, _actions.emplace_back(MetaAction::Create(config)).get());
    }
}

void MetaActionsManager::OnLevelComplete() {
    // The index counts from 0 and the schedule from 1, so finishing index 4 reports level 5.
    OnLevelAction(_levelService->CurrentGlobalLevelIndex() + 1);
}

void MetaActionsManager::OnLevelAction(int levelNumber) {
    for (const auto& action : _actions) action->OnLevelFinished(levelNumber);
}

bool MetaActionsManager::HasPendingAction(MetaActionType type) const {
    const Ref<MetaAction> action = GetAction(type);
    return action && action->HasPendingAction;
}

Ref<MetaAction> MetaActionsManager::TryUsePendingAction(MetaActionType type) {
    if (!HasPendingAction(type)) return nullptr;
    currentAction = GetAction(type);
    // Clearing the flag on taking means that one due level hands the action out once.
    currentAction->HasPendingAction = false;
    return currentAction;
}

void MetaActionsManager::FinishAction(const Ref<MetaAction>& action) {
    // The comparison keeps a late finish of an older action from dropping a newer current one.
    if (currentAction == action) currentAction = nullptr;
}

void MetaActionsManager::FinishAction(MetaActionType type) {
    if (currentAction && currentAction->Type() == type) currentAction = nullptr;
}

int MetaActionsManager::GetUnlockLevelIndex(MetaActionType type) const {
    const Ref<MetaAction> action = GetAction(type);
    const int first = action && !action->ActionLevelNumbers().empty() ? action->ActionLevelNumbers().front() : -1;
    if (first == -1) Log::Error("Could not find valid level");
    return first;
}

// Asks the schedule alone, without reading or changing the pending flags. The result follows the
// order of the configs.
std::vector<MetaActionType> MetaActionsManager::GetLevelActions(int levelNumber) const {
    std::vector<MetaActionType> types;
    for (const auto& action : _actions) {
        if (action->ContainsLevel(levelNumber)) types.push_back(action->Type());
    }
    return types;
}

}  // namespace Kestro::Gui
