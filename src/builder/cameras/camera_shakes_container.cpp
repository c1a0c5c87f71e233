/*
 * Inserts a new object between the camera and its parent, so that shakes act on the camera's local
 * pose and add to whatever moves the carrier. One-off shakes and punches share an id and replace
 * each other, each starting from the rest pose. The endless shake is held by its own handle
 * instead, and while that is set the one-off effects are refused.
 */
#include "builder/cameras/camera_shakes_container.h"

namespace Modules::UiKit::Builder {

Ref<CameraShakesContainer> CameraExtension::GetOrAddShakesContainer(const Ref<Camera>& camera) {
    // Reusing the container matters, as a second one would put another carrier around the camera.
    const Ref<CameraShakesContainer> container = camera->GetComponent<CameraShakesContainer>();
    return container ? container : camera->GetObject()->AddComponent<CameraShakesContainer>();
}

void CameraShakesContainer::OnCreated() {
    cameraTransform = GetTransform();
    parentBackup = cameraTransform->Parent();
    shakesRoot = SceneObject::Create("Shakes_root", parentBackup)->GetTransform();
    // The carrier takes over the camera's pose before the camera moves in, so that a local pose of
    // zero leaves the view where it was.
    shakesRoot->SetPosition(cameraTransform->Position());
    shakesRoot->SetRotation(cameraTransform->Rotation());
    cameraTransform->SetParent(shakesRoot);
    PrepareShake();
}

const Ref<Transform>& CameraShakesContainer::ShakesRoot() const {
    if (!shakesRoot) throw InvalidOperationError("The camera has no carrier");
    return shakesRoot;
}

void CameraShakesContainer::Shake(float duration, Vector3 strength, int vibrato, float randomness) {
    if (infiniteShakeTween) return;
    PrepareShake();
    Tween::ShakePosition(this, cameraTransform, strength, duration, vibrato, randomness)
        .SetTime(TimeKind::Unscaled)
        .SetId(this);
}

void CameraShakesContainer::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
    if (infiniteShakeTween) return;
    PrepareShake();
    Tween::PunchPosition(this, cameraTransform, punch, duration, vibrato, elasticity)
        .SetTime(TimeKind::Unscaled)
        .SetId(this);
}

void CameraShakesContainer::BeginInfiniteShake(float duration, Vector3 strength, int vibrato, float randomness) {
    // There is one handle, so the earlier endless shake must end before it is overwritten.
    EndInfiniteShake();
    infiniteShakeTween = Tween::ShakePosition(this, cameraTransform, strength, duration, vibrato, randomness)
                             .SetTime(TimeKind::Unscaled)
                             .SetLoops(-1);
}

void CameraShakesContainer::EndInfiniteShake() {
    if (!infiniteShakeTween) return;
    // Emptying the handle is what lets Shake and Punch work again.
    std::exchange(infiniteShakeTween, {}).Kill();
    PrepareShake();
}

void CameraShakesContainer::StopAll() {
    EndInfiniteShake();
    // Still needed after the call above, which returns early when no endless shake runs and would
    // leave a one-off one going.
    PrepareShake();
}

// Returns the camera to rest. The kill comes first, and the reset then removes the offset a
// stopped shake leaves behind, which would otherwise shift the view for good.
void CameraShakesContainer::PrepareShake() {
    Tween::KillById(this);
    cameraTransform->SetLocalPosition(Vector3(0));
    cameraTransform->SetLocalRotation({});
}

}  // namespace Modules::UiKit::Builder
