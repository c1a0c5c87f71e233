/*
 * Acts as the way into the builder's scene: on creation it publishes itself and gathers its
 * locations, and it then searches them by location id or item id. A miss comes back as null or an
 * empty optional, which callers have to check.
 */
#include "builder/scene/builder_controller.h"

#include "builder/cameras/camera_shakes_container.h"
#include "builder/data/builder_data.h"
#include "builder/items/item_group.h"
#include "builder/scene/location_controller.h"
#include "builder/service/builder_service.h"

namespace Modules::UiKit::Builder {

void BuilderController::OnCreated() {
    Slot<Ref<BuilderController>>() = this;
    // Gathered once, so a location added under this object later is not found.
    locationItemsControllers = GetComponentsInChildren<LocationController>(true);
}

Ref<Transform> BuilderController::GameRoot() {
    return BuilderService::Service()->Settings().Root();
}

Ref<Transform> BuilderController::CameraCarrier() const {
    return CameraExtension::GetOrAddShakesContainer(fairCamera)->ShakesRoot();
}

std::optional<ItemQueryData> BuilderController::QueryItem(const std::string& itemId) const {
    for (const Ref<LocationController>& location : locationItemsControllers) {
        // If two locations hold the same item id, the earlier one in the list wins.
        if (const Ref<ItemGroup> group = location->FindItemGroup(itemId)) return ItemQueryData{itemId, location, group};
    }
    return std::nullopt;
}

Ref<LocationController> BuilderController::FindLocationController(const std::string& locationId) const {
    for (const Ref<LocationController>& location : locationItemsControllers) {
        if (location->LocationId() == locationId) return location;
    }
    return nullptr;
}

Ref<LocationController> BuilderController::HomeLocation() const {
    // Throws when no location is open by default, and gives null when the scene has no controller
    // for that id.
    return FindLocationController(BuilderData::Instance()->LocationIdsUnlockedByDefault().at(0));
}

}  // namespace Modules::UiKit::Builder
