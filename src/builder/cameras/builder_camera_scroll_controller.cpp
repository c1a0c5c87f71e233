/*
 * Turns touches into camera movement, one step per frame. While a finger is down, its travel in
 * viewport units moves the camera and sets a velocity; after release that velocity decays and
 * carries the camera on. Both paths end in GetDeltaMove, which converts to world units, and in the
 * scroll zone's clamp. Initialize must have supplied the zone before the first frame runs.
 */
#include "builder/cameras/builder_camera_scroll_controller.h"

#include "builder/cameras/builder_scroll_zone.h"
#include "builder/scene/builder_controller.h"
#include "engine/ui/input/input.h"

namespace Modules::UiKit::Builder {

void BuilderCameraScrollController::OnCreated() {
    gameCamera = BuilderController::Instance()->BuilderCamera();
    cameraTransform = BuilderController::Instance()->CameraCarrier();
    scrollData = BuilderData::Instance()->ScrollData();
}

void BuilderCameraScrollController::OnActivated() {
    // Drops any glide left from an earlier activation.
    isUnderTouch = false;
    viewportVelocity = Vector3(0);
    events.Join();
    events->TouchBegan.Add(this, &BuilderCameraScrollController::BuilderEvents_TouchBegan);
    events->TouchEnded.Add(this, &BuilderCameraScrollController::BuilderEvents_TouchEnded);
}

void BuilderCameraScrollController::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    Vector3 viewportDelta{0};
    if (isTouchingNow) {
        viewportDelta = FollowTouch(seconds);
    } else if (!isUnderTouch) {
        viewportDelta = Glide(seconds);
    }
    // Holds last frame's state during the next one. FollowTouch uses it to spot a new touch, and
    // the glide waits until one frame after the release.
    isUnderTouch = isTouchingNow;
    cameraTransform->SetPosition(scrollZone->ClampInside(cameraTransform->Position() + GetDeltaMove(viewportDelta)));
}

Vector3 BuilderCameraScrollController::FollowTouch(float seconds) {
    const Vector3 position = GetTouchViewportPosition();
    // A new touch has no earlier position to compare with, so its first frame only records one and
    // the camera does not jump.
    const Vector3 delta = isUnderTouch ? position - previousViewportTouchPosition : Vector3(0);
    previousViewportTouchPosition = position;
    viewportVelocity = seconds > 0 ? delta / seconds : Vector3(0);
    return delta * DragScale();
}

Vector3 BuilderCameraScrollController::Glide(float seconds) {
    // Raising to the elapsed time makes the decay independent of the frame rate: with an inertia
    // of 0.25, half a second leaves half the speed, however many frames it took.
    viewportVelocity *= std::pow(scrollData.inertia, seconds);
    if (glm::length(viewportVelocity) <= scrollData.inertiaStopSpeed) viewportVelocity = Vector3(0);
    return viewportVelocity * seconds;
}

Vector3 BuilderCameraScrollController::GetTouchViewportPosition() const {
    return gameCamera->ScreenToViewportPoint(ToVector3(Input::PointerPosition()));
}

Vector3 BuilderCameraScrollController::GetDeltaMove(Vector3 viewportDelta) const {
    const Vector3 right = Normalized(gameCamera->GetTransform()->Right() * Vector3(1, 0, 1));
    // Built from the flattened right vector, so it stays level however far the camera tilts down.
    const Vector3 forward = glm::cross(right, Axis::up);
    // Dividing by the aspect turns heights into widths: at 2:1, a drag of 0.1 up counts as 0.05.
    // The minus sign moves the camera against the finger, which makes the scene go with it.
    return -(right * viewportDelta.x + forward * (viewportDelta.y / gameCamera->Aspect())) *
           scrollData.widthSensitivity;
}

}  // namespace Modules::UiKit::Builder
