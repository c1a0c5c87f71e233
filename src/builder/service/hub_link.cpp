/*
 * Fetches both event hubs from the present service once, in Join; Leave uses the kept ones, since
 * asking again could make a new service.
 */
#include "builder/service/hub_link.h"

#include "builder/service/builder_service.h"

namespace Modules::UiKit::Builder {

void HubLink::Join() {
    const Ref<IBuilderService> service = BuilderService::Service();
    events = service->Events();
    decorEvents = service->DecorEvents();
}

void HubLink::Leave(const Owner& owner) const {
    if (events) events->Unsubscribe(owner);
    if (decorEvents) decorEvents->Unsubscribe(owner);
}

}  // namespace Modules::UiKit::Builder
