/*
 * Turns the camera events of the hub into motion of the camera's carrier. A started move becomes a
 * sequence that reports back to the hub when it completes, while an immediate one sets the pose at
 * once. Either first kills the move that is under way, so that two never pull at the carrier
 * together.
 */
#include "builder/cameras/builder_camera_controller.h"

#include "builder/cameras/gradient_background.h"
#include "builder/data/builder_data.h"
#include "builder/scene/builder_controller.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

Ref<Transform> BuilderCameraController::CameraTransform() {
    // The carrier is moved instead of the camera itself, which leaves the camera's local pose free
    // for shakes.
    return BuilderController::Instance()->CameraCarrier();
}

void BuilderCameraController::OnActivated() {
    events.Join();
    events->CameraMoveStarted.Add(this, &BuilderCameraController::BuilderEvents_OnCameraMoveStarted);
    events->CameraMovedImmediately.Add(this, &BuilderCameraController::BuilderEvents_OnCameraMovedImmediately);
    const auto gradientBackground = BuilderController::Instance()->BuilderCamera()->GetComponent<GradientBackground>();
    gradientBackground->GradientType = GradientType::Vertical;
    gradientBackground->Gradient = BuilderData::Instance()->BuilderBackgroundGradient();
}

void BuilderCameraController::BuilderEvents_OnCameraMoveStarted(const CameraMoveStartInfo& startInfo) {
    const Ref<Transform> camera = CameraTransform();
    Tween::KillById(camera);
    Tween::NewSequence(this)
        .Append(Tween::Position(this, camera, startInfo.target.position, moveDuration))
        .Join(Tween::Orientation(this, camera, startInfo.target.rotation, moveDuration))
        .SetId(camera)
        .OnComplete([this] { events->FinishCameraMove(); });
}

void BuilderCameraController::BuilderEvents_OnCameraMovedImmediately(CameraAnchorInfo& anchorInfo) {
    Tween::KillById(CameraTransform());
    anchorInfo.ApplyToTransform(CameraTransform());
}

}  // namespace Modules::UiKit::Builder
