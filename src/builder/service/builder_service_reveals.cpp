// The half of `BuilderService` that chooses and scripts the reveals.
#include "builder/data/builder_data.h"
#include "builder/items/item_group.h"
#include "builder/scene/builder_controller.h"
#include "builder/scene/location_controller.h"
#include "builder/sequences/sequence_steps.h"
#include "builder/sequences/trophy_steps.h"
#include "builder/service/builder_service.h"
#include "builder/trophies/trophy_roots.h"

namespace Modules::UiKit::Builder {

namespace {

// Seconds.
constexpr float pauseBeforeItem = 0.5f;
constexpr float pauseAfterBuilding = 1;
constexpr float pauseBeforeTrophy = 1;
constexpr float pauseBeforeFreeLook = 0.3f;

}  // namespace

bool BuilderService::TryShowNewTrophyUnlock() {
    for (const std::string& type : BuilderData::Instance()->TrophyTypes()) {
        // The two levels differ while a trophy waits for its reveal: earned 2 against lobby 1
        // starts one, 2 against 2 is skipped. A call runs the first such type and leaves the rest
        // for later calls.
        if (trophiesService.GetLevelTrophy(type) == trophiesService.GetLevelTrophyInLobby(type)) continue;
        RunSequence(CreateShowNewTrophySequence(type));
        return true;
    }
    return false;
}

bool BuilderService::TryShowNewLocationUnlock() {
    for (const std::string& id : BuilderData::Instance()->LocationIds()) {
        // Building the sequence below calls UnlockLocation, which makes both tests skip this
        // location next time. A location that is open by default is skipped even when it is
        // queued.
        if (unlockService.IsLocationUnlocked(id) || !unlockService.IsLocationQueued(id)) continue;
        RunSequence(CreateShowNewLocationSequence(id));
        return true;
    }
    return false;
}

bool BuilderService::TryShowNewItemUnlock() {
    // Nothing is marked as built here: until one of the item's variants is unlocked, a later call
    // finds the same item again.
    const ItemData* item = unlockService.FindNextItemDataToUnlock();
    if (item) RunSequence(CreateShowNewItemSequence(item->id));
    return item != nullptr;
}

void BuilderService::RunSequence(SequencePtr sequence) {
    // Stored before Run, so that a DisposeActiveSequence call made during the run finds this
    // sequence.
    builderSequence = std::move(sequence);
    builderSequence->Run();
}

void BuilderService::DisposeActiveSequence() {
    // The field is emptied before Dispose, so a nested or repeated call finds null and does
    // nothing, while the local pointer keeps the sequence alive until Dispose returns.
    if (const SequencePtr sequence = std::exchange(builderSequence, nullptr)) sequence->Dispose();
}

// Ends the item, location and trophy sequences alike. CreateItemReveal leaves it out, so a caller
// can append a different ending.
void BuilderService::AddHandOverToFreeLook(BuilderSequence& sequence) {
    sequence.Add<WaitForTimeSequenceStep>(pauseBeforeFreeLook);
    sequence.AddStep({this, &BuilderService::RunFreeLookAndWaitForContinue});
}

BuilderService::SequencePtr BuilderService::CreateShowNewItemSequence(const std::string& itemId) {
    const SequencePtr sequence = CreateItemReveal(itemId);
    AddHandOverToFreeLook(*sequence);
    return sequence;
}

BuilderService::SequencePtr BuilderService::CreateItemReveal(const std::string& itemId) {
    // Kept in a variable because the scene is active from here on, and its earlier state decides
    // the camera's path below.
    const bool wasActive = ActivateBuilder();
    const std::optional<ItemQueryData> item = GetBuilderController()->QueryItem(itemId);
    // Thrown before anything is unlocked, so an unknown item leaves the saved locations as they
    // were.
    if (!item) throw InvalidOperationError("No location holds the item '" + itemId + "'");
    const Ref<LocationController> location = item->parentLocationController;
    const bool isOpen = unlockService.IsLocationUnlocked(location->LocationId());
    // A scene that was already active keeps its camera where it is. Otherwise the view starts at
    // the item's location if that is open, or at the first location if it has yet to be revealed.
    if (!wasActive) JumpCameraTo(isOpen ? location : GetFirstLocation());

    const auto sequence = std::make_shared<BuilderSequence>();
    if (!isOpen) {
        // Saved while the sequence is still being built, so the location stays open even if the
        // reveal is cut short. `isOpen` keeps the earlier answer for the steps below.
        unlockService.UnlockLocation(location->LocationId());
        sequence->Add<ShowNewLocationSequenceStep>(location);
    }
    sequence->AddStep({this, [this, itemId] { events.StartItemPreview(itemId); }});
    // An open location gets either a camera move, when the scene was active, or a 0.5 second
    // pause, when the camera has just jumped there. A newly opened one gets neither, as its own
    // reveal step comes first.
    if (isOpen && wasActive) sequence->Add<MoveCameraSequenceStep>(location->CameraAnchor());
    if (isOpen && !wasActive) sequence->Add<WaitForTimeSequenceStep>(pauseBeforeItem);
    sequence->Add<MoveCameraSequenceStep>(item->itemGroup->CameraAnchor());
    sequence->Add<DestroyZeroBuildingSequenceStep>(item->itemGroup);
    sequence->AddStep({this, [this, itemId] { events.RequestItemUnlockPanel(itemId); }});
    // The camera's return is queued behind this wait, so the view stays on the item until the wait
    // ends and one more second has passed.
    sequence->Add<WaitForItemUnlockSequenceStep>();
    sequence->Add<WaitForTimeSequenceStep>(pauseAfterBuilding);
    sequence->Add<MoveCameraSequenceStep>(location->CameraAnchor());
    return sequence;
}

BuilderService::SequencePtr BuilderService::CreateShowNewLocationSequence(const std::string& locationId) {
    if (!ActivateBuilder()) JumpCameraTo(GetFirstLocation());
    unlockService.UnlockLocation(locationId);
    const auto sequence = std::make_shared<BuilderSequence>();
    sequence->Add<ShowNewLocationSequenceStep>(GetBuilderController()->FindLocationController(locationId));
    AddHandOverToFreeLook(*sequence);
    return sequence;
}

BuilderService::SequencePtr BuilderService::CreateShowNewTrophySequence(const std::string& trophyType) {
    const bool wasActive = ActivateBuilder();
    const Ref<LocationController> location =
        GetBuilderController()->FindLocationController(BuilderData::Instance()->TrophiesLocationId());
    const auto sequence = std::make_shared<BuilderSequence>();
    if (wasActive) {
        sequence->Add<MoveCameraSequenceStep>(location->CameraAnchor());
    } else {
        // The scene has only just been activated, so the camera jumps instead of moving, then
        // rests for a second before it goes to the trophy.
        JumpCameraTo(location);
        sequence->Add<WaitForTimeSequenceStep>(pauseBeforeTrophy);
    }
    sequence->Add<MoveCameraSequenceStep>(TrophyRoots::Instance()->GetCameraAnchor(trophyType));
    sequence->Add<PlaceNewTrophySequenceStep>(TrophyRoots::Instance(), trophyType);
    sequence->Add<TrophyUnlockPanelSequenceStep>(trophyType);
    sequence->Add<MoveCameraSequenceStep>(location->CameraAnchor());
    AddHandOverToFreeLook(*sequence);
    return sequence;
}

}  // namespace Modules::UiKit::Builder
