/*
 * Converts between camera anchors and transforms, and removes an owner from all the hub's events
 * in one call.
 */
#include "builder/service/builder_events.h"

namespace Modules::UiKit::Builder {

CameraAnchorInfo CameraAnchorInfo::CreateWithTransform(const Ref<Transform>& transform) {
    // Copies the pose, so later movement of the transform is not followed; nothing has been
    // applied yet, hence the null target.
    return {transform->Position(), transform->Rotation(), nullptr};
}

void CameraAnchorInfo::ApplyToTransform(const Ref<Transform>& transform) {
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    targetTransform = transform;
}

void BuilderEvents::Unsubscribe(const Owner& owner) {
    const auto leave = [&](auto&... events) { (events.RemoveAll(owner), ...); };
    // A new event has to be added to this list, or its handlers stay behind when their owner
    // leaves.
    leave(BuilderShowed, CameraMoveStarted, CameraMoveFinished, CameraMovedImmediately, CameraFreeLookSetActive,
          ContinueButtonRequested, CloseButtonRequested, ItemUnlockPanelRequested, LocationVisualUnlockStarted,
          LocationVisualUnlockFinished, ItemPreviewStarted, ItemVariantPreviewed, ItemUnlocked, DecorUnlocked,
          ItemUnlockedForRewardedVideo, ContinueClicked, CloseClicked, TouchBegan, TouchEnded, HidePreparing,
          NewUnlockShowFinished, OnExit, CameraZoomedIn, CameraZoomedOut, TrophyAppeared, FreeLookTutorialRequested);
}

}  // namespace Modules::UiKit::Builder
