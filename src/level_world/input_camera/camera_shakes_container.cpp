/*
 * Shakes the camera by tweening its local position under a root object created for the purpose,
 * which leaves the root's own pose untouched. Tweens carry this component as their id, so
 * `PrepareShake` can kill them together and put the camera back at rest. An endless shake takes
 * precedence: single shakes and punches are ignored while it runs.
 */
#include "level_world/input_camera/camera_shakes_container.h"

#include "engine/render/camera.h"
#include "game_services/boot/game_manager.h"

namespace Drennick::Cameras {

const Ref<Transform>& CameraShakesContainer::ShakesRoot() const {
    // The root exists only once `OnCreated` has run.
    if (!shakesRoot) throw InvalidOperationError("The camera has no shakes root yet");
    return shakesRoot;
}

void CameraShakesContainer::OnCreated() {
    const auto gameManager = Kestro::Services::GameManager::InstanceIfExist();
    // With a game manager present, its camera is the one shaken, whichever object holds this
    // component.
    cameraTransform = gameManager ? gameManager->GameCamera()->GetTransform() : GetTransform();
    shakesRoot = SceneObject::Create("Shakes_root")->GetTransform();
    // The root takes the camera's pose before becoming its parent, so a zero local pose means the
    // camera's original place.
    shakesRoot->SetPosition(cameraTransform->Position());
    shakesRoot->SetRotation(cameraTransform->Rotation());
    cameraTransform->SetParent(shakesRoot);
    PrepareShake();
}

void CameraShakesContainer::BeginInfiniteShake(float duration, Vector3 strength, int vibrato, float randomness) {
    EndInfiniteShake();
    infiniteShakeTween = Tween::ShakePosition(this, cameraTransform, strength, duration, vibrato, randomness)
                             .SetId(this)
                             .SetLate()
                             .SetLoops(-1);
}

void CameraShakesContainer::EndInfiniteShake() {
    if (!infiniteShakeTween) return;
    infiniteShakeTween.Kill();
    // An empty handle is what lets `Shake` and `Punch` work again.
    infiniteShakeTween = {};
    PrepareShake();
}

void CameraShakesContainer::StopAll() {
    EndInfiniteShake();
    // `EndInfiniteShake` returns early when no endless shake runs, so this call is what stops a
    // single shake or punch.
    PrepareShake();
}

void CameraShakesContainer::Shake(float duration, Vector3 strength, int vibrato, float randomness) {
    if (infiniteShakeTween) return;
    PrepareShake();
    Tween::ShakePosition(this, cameraTransform, strength, duration, vibrato, randomness).SetId(this).SetLate();
}

void CameraShakesContainer::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
    if (infiniteShakeTween) return;
    PrepareShake();
    Tween::PunchPosition(this, cameraTransform, punch, duration, vibrato, elasticity).SetId(this).SetLate();
}

void CameraShakesContainer::PrepareShake() {
    // Killed before the reset, or a running tween would move the camera off its rest pose again.
    Tween::KillById(this);
    cameraTransform->SetLocalPosition(Vector3(0));
    // The quaternion's w comes first, so this is no rotation.
    cameraTransform->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

namespace CameraExtension {

Ref<CameraShakesContainer> GetOrAddShakesContainer(const Ref<Camera>& camera) {
    if (const auto container = camera->GetComponent<CameraShakesContainer>()) return container;
    return camera->GetObject()->AddComponent<CameraShakesContainer>();
}

}  // namespace CameraExtension

namespace Utils {

float GetDistanceToIncludeBoundsWidth(const Ref<Camera>& camera, float boundsWidth) {
    // Half the height seen at distance 1; times the aspect it gives half the width. At 90 degrees
    // and aspect 2, a width of 10 needs a distance of 5 / (1 * 2) = 2.5.
    const float halfHeight = std::tan(camera->FieldOfView() * Mathf::degToRad * 0.5f);
    return boundsWidth * 0.5f / (halfHeight * camera->Aspect());
}

}  // namespace Utils

}  // namespace Drennick::Cameras
