/*
 * Shows a bouncing finger over an item once the camera is ready for it. A request creates the
 * finger hidden; it appears when the camera has stopped moving, or at once in free look. Zooming
 * in, preparing to hide or deactivation disposes of it. A request is served once per activation.
 */
#include "builder/ambience/builder_free_look_tutorial.h"

#include "builder/cameras/builder_free_look_target.h"
#include "builder/scene/builder_controller.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

namespace {

using Self = BuilderFreeLookTutorial;

constexpr float pressedScale = 0.8f;
constexpr float bounceTime = 0.3f;

}  // namespace

void BuilderFreeLookTutorial::OnActivated() {
    builderEvents.Join();
    builderEvents->FreeLookTutorialRequested.Add(this, &Self::BuilderEvents_OnFreeLookTutorialRequested);
    builderEvents->HidePreparing.Add(this, &Self::BuilderEvents_OnHidePreparing);
    builderEvents->CameraFreeLookSetActive.Add(this, &Self::BuilderEvents_OnCameraFreeLookSetActive);
}

void BuilderFreeLookTutorial::OnDeactivated() {
    builderEvents.Leave(this);
    Dispose();
}

void BuilderFreeLookTutorial::BuilderEvents_OnFreeLookTutorialRequested(const Ref<Transform>& lookAt) {
    // Unsubscribing first means later requests are ignored until the next OnActivated.
    builderEvents->FreeLookTutorialRequested.RemoveAll(this);
    if (bounceTransform) throw InvalidOperationError("The hint is showing already");
    const Vector3 position = lookAt->GetComponentInChildren<BuilderFreeLookTarget>()->GetTransform()->Position();
    bounceTransform = Instantiate(tutorialFingerTemplate, lookAt)->GetTransform();
    bounceTransform->SetPosition(position);
    bounceTransform->GetObject()->SetActive(false);
    // In free look the finger does not wait for a camera move to end.
    if (isFreeLook) return BuilderEvents_OnCameraMoveFinished();
    builderEvents->CameraMoveFinished.Add(this, &Self::BuilderEvents_OnCameraMoveFinished);
}

void BuilderFreeLookTutorial::BuilderEvents_OnCameraMoveFinished() {
    builderEvents->CameraMoveFinished.RemoveAll(this);
    // The finger may have been disposed of before the camera stopped.
    if (!bounceTransform) return;
    bounceTransform->GetObject()->SetActive(true);
    bounceTransform->SetRotation(BuilderController::Instance()->CameraCarrier()->Rotation());
    // One bounce takes 0.3 down to 0.8 of the size and 0.3 back, 0.6 in all, and repeats until
    // Dispose kills it by this id.
    Tween::NewSequence(this)
        .Append(Tween::Scale(this, bounceTransform, pressedScale, bounceTime).SetEase(Ease::InCubic))
        .Append(Tween::Scale(this, bounceTransform, 1.0f, bounceTime).SetEase(Ease::OutCubic))
        .SetLoops(-1)
        .SetId(this);
    // Listened for only now, so a zoom made before the finger is visible does not remove it.
    builderEvents->CameraZoomedIn.Add(this, &Self::BuilderEvents_OnCameraZoomedIn);
}

void BuilderFreeLookTutorial::Dispose() {
    // The tween goes before the finger, or it would go on scaling a destroyed transform. The
    // exchange leaves null behind, so a repeated call finds nothing to destroy.
    Tween::KillById(this);
    if (const Ref<Transform> finger = std::exchange(bounceTransform, nullptr)) Destroy(finger->GetObject());
    // OnDeactivated leaves the hub before it calls this, so there may be no events to unsubscribe
    // from.
    if (!builderEvents) return;
    builderEvents->CameraZoomedIn.RemoveAll(this);
    builderEvents->CameraMoveFinished.RemoveAll(this);
}

}  // namespace Modules::UiKit::Builder
