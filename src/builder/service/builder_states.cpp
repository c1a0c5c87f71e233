/*
 * Ties a flow state to one builder visit: entering initializes the service, then subscribes to its
 * exit event before Open runs, so that an exit raised during Open still closes the state.
 */
#include "builder/service/builder_states.h"

#include "builder/service/builder_service.h"

namespace Modules::UiKit::Builder {

void BuilderState::OnEnter(const StateTransitionData& data) {
    SequencerState::OnEnter(data);
    const Ref<IBuilderService> service = BuilderService::Service();
    service->Initialize(SettingsAs<IBuilderSettings>(Settings));
    events = service->Events();
    events->OnExit.Add(this, &BuilderState::CloseState);
    Open(*service);
}

void BuilderState::OnExit(const StateTransitionData& data) {
    // Uses the kept hub, since asking for the service here could make a new one.
    if (events) events->OnExit.Remove(this, &BuilderState::CloseState);
    SequencerState::OnExit(data);
}

}  // namespace Modules::UiKit::Builder
