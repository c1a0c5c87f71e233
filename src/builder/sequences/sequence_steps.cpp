/*
 * Carries out the general steps: they start their work in Run and report completion at once, after
 * a delay or from a callback. The camera and location steps subscribe before they trigger the
 * work, so that an answer given during the trigger is still heard.
 */
#include "builder/sequences/sequence_steps.h"

#include "builder/items/item_group.h"
#include "builder/scene/location_controller.h"
#include "builder/scene/location_lock_visual.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

void ActionSequenceStep::Run() {
    action();
    FireCompletedEvent();
}

void WaitForTimeSequenceStep::Run() {
    const auto complete = [this] { FireCompletedEvent(); };
    // The step owns the tween, which lets Dispose kill it before it calls a step that is gone.
    Tween::DelayedCall(this, timeToWaitFor, complete, TimeKind::Scaled);
}

void WaitForTimeSequenceStep::Dispose() {
    Tween::KillByOwner(this);
}

void ListeningSequenceStep::Finish() {
    // Leaving comes first because completion may destroy the step.
    events.Leave(this);
    FireCompletedEvent();
}

void MoveCameraSequenceStep::Run() {
    events.Join();
    events->CameraMoveFinished.Add(this, &MoveCameraSequenceStep::Finish);
    events->StartCameraMove(startInfo);
}

void WaitForItemUnlockSequenceStep::Run() {
    events.Join();
    events->ItemUnlocked.Add(this, [this](const ItemUnlockInfo&) { Finish(); });
}

ShowNewLocationSequenceStep::ShowNewLocationSequenceStep(Ref<LocationController> location)
    : location(std::move(location)) {
    // Run uses the hub without joining it, so it is joined here.
    events.Join();
}

void ShowNewLocationSequenceStep::Run() {
    events->CameraMoveFinished.Add(this, &ShowNewLocationSequenceStep::BuilderEvents_OnLocationCameraFinished);
    events->StartCameraMove(CameraMoveStartInfo(location->CameraAnchor()));
}

void ShowNewLocationSequenceStep::BuilderEvents_OnLocationCameraFinished() {
    // Drops the camera handler, so that a later camera move does not start the unlock again.
    events.Leave(this);
    ShowUnlockVisual();
}

void ShowNewLocationSequenceStep::ShowUnlockVisual() {
    const Ref<LocationLockVisual> lockVisual = location->GetLockVisual();
    events->LocationVisualUnlockFinished.Add(this, [this](const std::string&) { Finish(); });
    events->StartUnlockLocationVisual(location->LocationId());
    if (lockVisual) lockVisual->UnlockAnimated();
}

void DestroyZeroBuildingSequenceStep::Run() {
    itemGroup->PlayZeroBuildingDestroying({this, [this] { FireCompletedEvent(); }});
}

}  // namespace Modules::UiKit::Builder
