/*
 * Builds the equipped skin's plumber under this object, replacing the previous one only when the
 * skin differs, then picks its size and animator controller by currentMetaType. CurrentAnimator
 * builds it on demand, so a caller need not wait for activation.
 */
#include "level_world/characters/meta/meta_characters_controller.h"

#include "builder/ambience/builder_character_animations.h"
#include "game_services/services_hub.h"

bool MetaCharactersController::SpawnCharacter() {
    const auto hub = Kestro::Services::ServicesHub::Instance();
    const Kestro::Services::PlumberSkinType skin = hub->PlayerDataService()->Skins()->PlumberSkin();
    if (skin == currentSkinType) return false;
    const Ref<SceneObject> skinTemplate = hub->AssetServices()->PlumberSkinAssetService()->MetaPlumberSkinType(skin);
    if (currentPlayerTemplate) Destroy(currentPlayerTemplate);
    currentSkinType = skin;

    currentPlayerTemplate = Instantiate(skinTemplate, GetTransform());
    currentPlayerTemplate->GetTransform()->SetLocalScale(sizes.GetOr(currentMetaType, Vector3(1)));
    animator = currentPlayerTemplate->GetComponentInChildren<Animator>(true);
    animator->GetObject()->AddComponent<Modules::UiKit::Builder::JudgeAnimationEventSilencer>();
    // A meta type without an entry keeps the controller that came with the template.
    animator->SetController(controllers.GetOr(currentMetaType, animator->Controller()));
    return true;
}

Ref<Animator> MetaCharactersController::CurrentAnimator() {
    if (!animator) SpawnCharacter();
    return animator;
}
