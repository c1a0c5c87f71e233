/*
 * Turns a drag into one angle in the pupils' material. The touch is projected to the eyes' depth,
 * its direction from the eyes is measured against DefaultSightDirection, and the angle goes to
 * each pupil renderer. The end of a drag writes 0 instead. Handlers are added on activation and
 * removed on deactivation, both only if an input service was found.
 */
#include "level_world/characters/face/sight_controller.h"

#include "game_services/services_hub.h"
#include "level_world/characters/character.h"

void SightController::OnActivated() {
    character = GetComponent<Character>();
    touchManager = Kestro::Services::ServicesHub::Instance()->Input();
    if (!touchManager) return;
    touchManager->OnDrag.Add(this, &SightController::TouchManager_OnDragBegin);
    touchManager->OnDragEnd.Add(this, &SightController::TouchManager_OnDragEnd);
}

void SightController::OnDeactivated() {
    if (!touchManager) return;
    touchManager->OnDrag.Remove(this, &SightController::TouchManager_OnDragBegin);
    touchManager->OnDragEnd.Remove(this, &SightController::TouchManager_OnDragEnd);
}

bool SightController::IsFlipped() const {
    return character && character->Side() == SpawnSide::Right;
}

void SightController::ApplyTouch(Vector2 screenPosition) {
    if (!Camera::Main()) return;
    const Vector3 direction = Normalized(GetTouchWorldPositionInEyesPlane(screenPosition) - eyesCenter->Position());
    SetPupilsRotation(GetAngleBetweenVectors(DefaultSightDirection, direction, IsFlipped()));
}

Vector3 SightController::GetTouchWorldPositionInEyesPlane(Vector2 screenPosition) const {
    const Ref<Camera> mainCamera = Camera::Main();
    const float depth = std::abs(eyesCenter->Position().z - mainCamera->GetTransform()->Position().z);
    return mainCamera->ScreenToWorldPoint({screenPosition, depth});
}

float SightController::GetAngleBetweenVectors(Vector3 from, Vector3 to, bool xInverted) {
    const float lengths = glm::length(from) * glm::length(to);
    // A vector of almost no length yields 0 instead of a division by zero, and the clamp keeps
    // rounding from pushing the cosine past 1, where acos gives NaN.
    const float size =
        lengths < 1e-15f ? 0 : Mathf::radToDeg * std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f));
    float angle = glm::cross(from, to).z >= 0 ? size : -size;
    // Mirrors left and right but keeps up and down: for a flipped character, a touch along +x
    // measures 180 and becomes 0, while one straight up stays at -90.
    if (xInverted) angle = (180 - std::abs(angle)) * (angle >= 0 ? 1.0f : -1.0f);
    // Up turns from -90 into 270, and straight ahead from 0 into 360, so it never equals the 0 of
    // the rest pose.
    return angle > 0 ? angle : angle + 360;
}

void SightController::SetPupilsRotation(float targetAngle) {
    for (const Ref<Renderer>& pupil : eyePupilRenderers) {
        pupil->GetMaterial()->SetFloat(RotationAngleMaterialPropertyId, targetAngle);
    }
}
