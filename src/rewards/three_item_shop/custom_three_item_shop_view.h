#pragma once

#include "engine/particles/particle_system.h"
#include "rewards/three_item_shop/three_item_shop_view.h"

class MetaCharactersController;

/// The shop's scene with the player in the equipped skin; a new skin or pet arrives with a puff.
class CustomThreeItemShopView : public Modules::UiKit::ThreeItemShopView {
public:
    void PlayBuyingAnimation() override;

    const Ref<ParticleSystem>& GetPetSwapnEffect() const { return spawnPetEffect; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// Whether the character was replaced by one in the equipped skin; the player's animator is taken again.
    bool RefreshCharacter();

    Ref<MetaCharactersController> metaCharactersController;
    Ref<ParticleSystem> spawnCharacterEffect;
    Ref<ParticleSystem> spawnPetEffect;

    AUTHORED_FIELDS(CustomThreeItemShopView, Modules::UiKit::ThreeItemShopView, metaCharactersController,
                    spawnCharacterEffect, spawnPetEffect);
};
