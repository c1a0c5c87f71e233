/*
 * Adds a change of orthographic size to the stock camera moves, because moving an orthographic
 * camera nearer does not enlarge the picture. Each override starts or sets the size and then hands
 * over to its base class, which moves the carrier. The size tweens take the base class's own
 * durations, so that size and position arrive together.
 */
#include "builder/cameras/custom_builder_cameras.h"

#include "builder/cameras/builder_free_look_target.h"
#include "builder/scene/builder_controller.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

namespace {

void TweenCameraSize(const Owner& owner, float size, float duration) {
    const Ref<Camera> camera = BuilderController::Instance()->BuilderCamera();
    Tween::Property(owner, camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, duration);
}

}  // namespace

void CustomBuilderCameraController::BuilderEvents_OnCameraMoveStarted(const CameraMoveStartInfo& startInfo) {
    // The event carries a pose and no anchor, so an overview is recognised by its position, with
    // some tolerance for rounding. With an empty list every move zooms in.
    const bool isOverview = std::ranges::any_of(listAnchorsBase, [&](const Ref<Transform>& anchor) {
        return Approximately(anchor->Position(), startInfo.target.position);
    });
    TweenCameraSize(this, isOverview ? SizeNormal : zoomSize, moveDuration);
    BuilderCameraController::BuilderEvents_OnCameraMoveStarted(startInfo);
}

void CustomBuilderCameraController::BuilderEvents_OnCameraMovedImmediately(CameraAnchorInfo& anchorInfo) {
    // A jump shows the overview size whatever the anchor, and needs no tween.
    BuilderController::Instance()->BuilderCamera()->SetOrthographicSize(SizeNormal);
    BuilderCameraController::BuilderEvents_OnCameraMovedImmediately(anchorInfo);
}

Ref<BuilderCameraScrollController> CustomBuilderFreeLookCameraController::AddScrollController() {
    // Called from the base class's OnCreated, which initialises and disables the result.
    return GetObject()->AddComponent<CustomBuilderCameraScrollController>();
}

Ref<BuilderFreeLookTarget> CustomBuilderFreeLookCameraController::TargetOf(const Component& collider) const {
    return collider.GetComponentInParent<BuilderFreeLookTarget>();
}

void CustomBuilderFreeLookCameraController::ZoomIn(const Ref<Transform>& lookAnchor) {
    TweenCameraSize(this, zoomSize, MoveDuration);
    BuilderFreeLookCameraController::ZoomIn(lookAnchor);
}

void CustomBuilderFreeLookCameraController::ZoomOut() {
    TweenCameraSize(this, SizeNormal, MoveDuration);
    BuilderFreeLookCameraController::ZoomOut();
}

}  // namespace Modules::UiKit::Builder
