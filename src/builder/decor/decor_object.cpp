/*
 * Tracks which pieces of a decor object are complete and passes previews and unlocks to the next
 * one. Completion is not stored here: it is asked of the decor service by location id and piece,
 * and the status is a snapshot that UpdateStatus renews. Initialize has to run first, because the
 * location id is part of each of those questions.
 */
#include "builder/decor/decor_object.h"

#include "builder/cameras/builder_free_look_target.h"
#include "builder/decor/decor_item.h"
#include "builder/service/builder_service.h"
#include "builder/service/feedback.h"

namespace Modules::UiKit::Builder {

void DecorObject::Initialize(const std::string& id) {
    locationId = id;
    UpdateStatus();
    UpdateDecorItems();
}

const std::vector<Ref<DecorItem>>& DecorObject::DecorItems() {
    // Incomplete pieces are inactive, so the search has to include inactive children. It runs
    // again only while the list is empty.
    if (decorItems.empty()) decorItems = GetComponentsInChildren<DecorItem>(true);
    // Pieces destroyed since the last call are dropped, so callers can dereference each entry.
    std::erase_if(decorItems, [](const Ref<DecorItem>& item) { return !item; });
    return decorItems;
}

bool DecorObject::IsCompleted(const Ref<DecorItem>& item) const {
    return BuilderService::Service()->DecorService()->IsItemCompleted(locationId, *item);
}

int DecorObject::ItemCompletedCount() {
    return static_cast<int>(
        std::ranges::count_if(DecorItems(), [this](const auto& item) { return IsCompleted(item); }));
}

Ref<DecorItem> DecorObject::NextItem() {
    // The order of the list is the order of completion: with the first two of five complete, the
    // third is next.
    for (const Ref<DecorItem>& item : DecorItems()) {
        if (!IsCompleted(item)) return item;
    }
    return nullptr;
}

Ref<BuilderFreeLookTarget> DecorObject::Target() const {
    return GetComponent<BuilderFreeLookTarget>();
}

void DecorObject::UpdateStatus() {
    // A locked location outranks completion, whatever its pieces say.
    if (!BuilderService::Service()->UnlockService()->IsLocationUnlocked(locationId)) {
        status = DecorObjectStatus::Locked;
        return;
    }
    // An object without pieces has no next item and so counts as complete.
    status = IsObjectCompleted() ? DecorObjectStatus::Complete : DecorObjectStatus::Incomplete;
}

void DecorObject::UpdateDecorItems() {
    for (const Ref<DecorItem>& item : DecorItems()) item->SetActive(IsCompleted(item));
}

void DecorObject::PreviewItem() {
    const Ref<DecorItem> item = NextItem();
    if (!item) return;
    item->OpenPreview();
    BuilderService::Service()->DecorEvents()->OpenItem(this);
}

void DecorObject::ClosePreviewItem() {
    if (const Ref<DecorItem> item = NextItem()) item->ClosePreview();
}

void DecorObject::OpenItem(const std::optional<std::string>& placement) {
    // The piece is fetched once and kept, since after the unlock NextItem would give the following
    // one.
    const Ref<DecorItem> item = NextItem();
    if (!item) return;
    const Ref<IBuilderService> service = BuilderService::Service();
    PlaySound(service->Settings().DecorUnlockSoundKey());
    service->DecorService()->UnlockItem(locationId, *item);
    // This must follow the unlock, or finishing the last piece would leave the status at
    // Incomplete.
    UpdateStatus();
    item->OpenVFXPlay();
    service->DecorEvents()->SucceedRewardedVideo({placement, item->GetName()});
}

}  // namespace Modules::UiKit::Builder
