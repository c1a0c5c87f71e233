#pragma once

#include "builder/service/builder_service_access.h"
#include "ui/flow/sequencer_state.h"

namespace Modules::UiKit::Builder {

/// A flow state that hands over to the builder until it exits. Its settings must be `IBuilderSettings`.
class BuilderState : public SequencerState {
public:
    void OnEnter(const StateTransitionData& data) override;
    void OnExit(const StateTransitionData& data) override;

private:
    virtual void Open(IBuilderService& service) = 0;

    Ref<BuilderEvents> events;
};

class BuilderFreeLookState : public BuilderState {
    void Open(IBuilderService& service) override { service.StartFreeLook(false); }
};

/// Falls back to free look when there is nothing to unlock.
class BuilderUnlockState : public BuilderState {
    void Open(IBuilderService& service) override { service.TryShowUnlock(true); }
};

}  // namespace Modules::UiKit::Builder
