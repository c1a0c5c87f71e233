#pragma once

#include "app_flow/meta_actions/meta_action.h"

namespace Kestro::Services {
class LevelEvents;
class LevelService;
}  // namespace Kestro::Services

namespace Kestro::Gui {

/// Marks offers pending as levels are completed, and hands them to the flow's states. Nothing here is stored.
class MetaActionsManager : public Object {
public:
    MetaActionsManager(Ref<Services::LevelService> levelService, Services::LevelEvents& levelEvents);
    void Dispose();

    /// The first config of a type wins.
    void SetActions(const std::vector<MetaActionConfig>& configs);
    const std::vector<std::unique_ptr<MetaAction>>& Actions() const { return _actions; }
    /// What a flow state has taken and not finished yet.
    Ref<MetaAction> CurrentAction() const { return currentAction; }
    Ref<MetaAction> GetAction(MetaActionType type) const { return _actionsDictionary.GetOr(type); }

    void OnLevelAction(int levelNumber);
    bool HasPendingAction(MetaActionType type) const;
    /// Makes a pending action the current one; nothing when it is not pending.
    Ref<MetaAction> TryUsePendingAction(MetaActionType type);
    void FinishAction(const Ref<MetaAction>& action);
    void FinishAction(MetaActionType type);

    /// The first level of the action's schedule; -1, with an error logged, when there is none.
    int GetUnlockLevelIndex(MetaActionType type) const;
    int GetUnlockLevelNumber(MetaActionType type) const { return GetUnlockLevelIndex(type) + 1; }
    std::vector<MetaActionType> GetLevelActions(int levelNumber) const;

private:
    void OnLevelComplete();

    std::vector<std::unique_ptr<MetaAction>> _actions;
    OrderedMap<MetaActionType, Ref<MetaAction>> _actionsDictionary;
    Ref<Services::LevelService> _levelService;
    Services::LevelEvents& _levelEvents;
    Ref<MetaAction> currentAction;
};

}  // namespace Kestro::Gui
