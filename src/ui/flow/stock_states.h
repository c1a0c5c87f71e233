#pragma once

#include "framework/persistence/data_state_service.h"
#include "ui/flow/sequencer_state.h"

namespace Modules::UiKit {

class LoaderScreen;

/// Counts this run of the app, and closes at once.
class RunsCounterState : public SequencerState {
public:
    static constexpr const char* RUNS_KEY = "app.runs";

    /// Once it has been entered, the present run is among them.
    int RunsCount() const { return data->Get(RUNS_KEY, 0); }
    void OnEnter(const StateTransitionData&) override;

    Ref<General::IDataStateService> data;
};

/// Offers the rate prompt, and closes with it, or at once when there is none.
class RateUsState : public SequencerState {
public:
    void OnEnter(const StateTransitionData& data) override;
    void OnExit(const StateTransitionData& data) override;
};

/// Runs the start-up queue behind a loader. When that fails, both stay.
class LoaderState : public SequencerState {
public:
    void OnEnter(const StateTransitionData&) override;

    Ref<LoaderScreen> loaderTemplate;  ///< When unset, the template alias is its path.

private:
    void OnQueueComplete();
    void OnQueueError(Ref<Object> service, General::InitializationStatus status);

    Ref<LoaderScreen> loaderInstance;
};

}  // namespace Modules::UiKit
