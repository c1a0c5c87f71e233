/*
 * Answers what is open or built from the builder data and the two unlock storages, and records new
 * unlocks in those storages. Unlocking an item also plays a sound and raises an event through the
 * current builder service.
 */
#include "builder/service/builder_unlock_service.h"

#include "builder/data/builder_data.h"
#include "builder/service/builder_service.h"
#include "builder/service/feedback.h"

namespace Modules::UiKit::Builder {

bool BuilderUnlockService::IsLocationUnlocked(Id locationId) const {
    // Locations open by default count as unlocked without a saved flag.
    return std::ranges::count(BuilderData::Instance()->LocationIdsUnlockedByDefault(), locationId) > 0 ||
           std::ranges::count(locationsUnlockStorage.GetUnlockedLocationIds(), locationId) > 0;
}

void BuilderUnlockService::UnlockLocation(Id locationId) {
    locationsUnlockStorage.UnlockLocation(locationId);
    locationsUnlockStorage.EnqueueLocationUnlock(locationId);
}

const ItemData* BuilderUnlockService::FindNextItemDataToUnlock() const {
    for (const ItemData& item : BuilderData::Instance()->ItemsUnlockOrder()) {
        // One unlocked variant is enough for an item to count as built, so the search moves on to
        // the next in order.
        if (itemsUnlockStorage.GetUnlockedVariantIds(item.id).empty()) return &item;
    }
    return nullptr;
}

std::string BuilderUnlockService::GetUnlockedVariantId(Id itemId) const {
    const std::vector<std::string> ids = itemsUnlockStorage.GetUnlockedVariantIds(itemId);
    // With several variants unlocked, this is the first in the data's order, not the latest one
    // chosen.
    return ids.empty() ? "" : ids.front();
}

void BuilderUnlockService::UnlockItem(Id itemId, Id variantId, const std::string& reason, int price) {
    // Saved before the event is raised, so its handlers already see the item as built.
    itemsUnlockStorage.UnlockVariantId(itemId, variantId);
    const Ref<IBuilderService> service = BuilderService::Service();
    PlaySound(service->Settings().BuildingUnlockSoundKey());
    service->Events()->UnlockItem({itemId, variantId, reason, price});
}

}  // namespace Modules::UiKit::Builder
