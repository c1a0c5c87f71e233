#pragma once

#include "builder/service/builder_states.h"

namespace Modules::UiKit::Builder {

/// What the game does around a visit: the builder's camera takes over, and its scene loads behind the fade.
class BuilderVisit : public Object {
public:
    void StartLoading();
    /// Runs `open` once the scene's template has loaded.
    void Begin(Callback<> open);
    void End();

private:
    Task LoadAndOpen(Callback<> open);
    void ReleaseFade();

    std::optional<TaskBase> templateLoadOperation;
    TaskBase opening;
};

class CustomBuilderFreeLookState : public BuilderFreeLookState {
public:
    void OnEnter(const StateTransitionData& data) override;
    void OnExit(const StateTransitionData& data) override;

private:
    BuilderVisit visit;
};

class CustomBuilderUnlockState : public BuilderUnlockState {
public:
    /// Needs a free unlock; with one, the loading starts here already.
    bool CanEnter() override;
    void OnEnter(const StateTransitionData& data) override;
    void OnExit(const StateTransitionData& data) override;

private:
    BuilderVisit visit;
};

}  // namespace Modules::UiKit::Builder
