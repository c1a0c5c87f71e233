/*
 * Raises the goo material's cover value from 0 by 0.75 a second, and switches the character off on
 * the first frame that finds it at 1 or more, after about 1.33 seconds. Until SetCharacterUnderGoo
 * has found a renderer, OnFrame does nothing.
 */
#include "level_world/characters/goo_behaviour.h"

namespace Drennick::Characters {

namespace {
constexpr PropertyId coverId{"_OffsetMask"};
constexpr float coverPerSecond = 0.75f;
constexpr float stepTowardsCamera = 2;
constexpr float oversize = 1.07f;
}  // namespace

void GooBehaviour::SetCharacterUnderGoo(const Ref<SceneObject>& character) {
    characterUnderGoo = character;
    gooRenderer = GetComponentInChildren<Renderer>();
    // The progress lives in the shared material, so without this reset it would go on from the
    // value left there.
    if (gooRenderer) gooRenderer->SharedMaterial()->SetFloat(coverId, 0);
}

void GooBehaviour::OnStarted() {
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(transform->Position() - Axis::forward * stepTowardsCamera);
    transform->SetLocalScale(Vector3(oversize));
}

void GooBehaviour::OnFrame() {
    if (!gooRenderer) return;
    const float cover = gooRenderer->SharedMaterial()->GetFloat(coverId);
    if (cover < 1) {
        gooRenderer->SharedMaterial()->SetFloat(coverId, cover + coverPerSecond * Time::Delta());
    } else if (characterUnderGoo && characterUnderGoo->ActiveSelf()) {
        characterUnderGoo->SetActive(false);
    }
}

}  // namespace Drennick::Characters
