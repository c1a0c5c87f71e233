/*
 * Three flow states that do one job on entry and then close themselves. The run counter closes
 * within OnEnter, the rate state when the popup raises its exit event, and the loader when the
 * initialization queue completes.
 */
#include "ui/flow/stock_states.h"

#include <algorithm>
#include <limits>

#include "framework/startup/initialization_queue.h"
#include "ui/screens/loader_screen.h"
#include "ui/screens/rate_us_popup.h"

namespace Modules::UiKit {

// The count is capped before 1 is added, so the sum can't overflow: 4 becomes 5, while 2147483647
// is cut to 2147483646 and comes back as it was.
void RunsCounterState::OnEnter(const StateTransitionData&) {
    // A damaged store may hold the largest count: it stays there.
    data->Set(RUNS_KEY, std::min(RunsCount(), std::numeric_limits<int>::max() - 1) + 1, true);
    CloseState();
}

void RateUsState::OnEnter(const StateTransitionData& data) {
    SequencerState::OnEnter(data);
    RateUsPopup::OnExit().Add(this, &SequencerState::CloseState);
    // A popup that did not open raises no exit event, so the state has to close itself here.
    if (!RateUsPopup::Show("not_rated")) CloseState();
}

void RateUsState::OnExit(const StateTransitionData& data) {
    // The event is static and outlives this state: a handler left on it would call CloseState
    // again at a later showing.
    RateUsPopup::OnExit().Remove(this, &SequencerState::CloseState);
    SequencerState::OnExit(data);
}

void LoaderState::OnEnter(const StateTransitionData&) {
    loaderInstance = Instantiate(loaderTemplate ? loaderTemplate : Assets().LoadTemplate<LoaderScreen>(TemplateAlias));
    loaderInstance->Show();
    // OnQueueComplete uses loaderInstance, so the loader has to exist before the queue is applied.
    General::InitializationQueue::Instance()
        .SetOnComplete({this, &LoaderState::OnQueueComplete})
        .SetOnError({this, &LoaderState::OnQueueError})
        .Apply(*General::InitializationQueueConfiguration::Instance());
}

void LoaderState::OnQueueComplete() {
    loaderInstance->Hide();
    CloseState();
}

void LoaderState::OnQueueError(Ref<Object> service, General::InitializationStatus status) {
    Log::Error(fmt::format("Initialization failed on {0} with {1}.", service->Describe(), EnumName(status)));
}

}  // namespace Modules::UiKit
