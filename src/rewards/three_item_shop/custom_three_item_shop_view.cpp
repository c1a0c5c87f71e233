/*
 * Keeps the shop scene's character and pet effect in step with what is equipped. The animator is
 * taken anew whenever the character may have been respawned, on activation and on buying, and
 * before the base class runs.
 */
#include "rewards/three_item_shop/custom_three_item_shop_view.h"

#include "game_services/data/data_hub.h"
#include "level_world/characters/meta/meta_characters_controller.h"
#include "level_world/characters/pets/pets_data.h"

namespace {

// Subtracted from the height of the pet's shop offset: a y of 1.0 puts the effect's parent at
// 0.75.
constexpr float petEffectDrop = 0.25f;

}  // namespace

void CustomThreeItemShopView::OnCreated() {
    player = metaCharactersController->CurrentAnimator();
    // The parent is moved rather than the effect, so the effect keeps its own local offset.
    const Ref<Transform> petEffectRoot = spawnPetEffect->GetTransform()->Parent();
    const Vector3 petOffset =
        Kestro::Services::DataHub::Instance()->Pets()->GetPetOffsetByPlace(PetsData::PetPlace::Shop);
    petEffectRoot->SetLocalPosition(petOffset - Vector3(0, petEffectDrop, 0));
    ThreeItemShopView::OnCreated();
}

void CustomThreeItemShopView::OnActivated() {
    // The skin may have changed since the last visit, which replaces the character this view animated.
    RefreshCharacter();
    ThreeItemShopView::OnActivated();
}

void CustomThreeItemShopView::OnDeactivated() {
    if (player) player->SetBool(IsWalkingId, false);
    ThreeItemShopView::OnDeactivated();
}

void CustomThreeItemShopView::PlayBuyingAnimation() {
    // The puff plays only when the character was really replaced, so buying coins or a pet does
    // not set it off.
    if (RefreshCharacter()) spawnCharacterEffect->Play();
    ThreeItemShopView::PlayBuyingAnimation();
}

bool CustomThreeItemShopView::RefreshCharacter() {
    const bool replaced = metaCharactersController->SpawnCharacter();
    player = metaCharactersController->CurrentAnimator();
    return replaced;
}
