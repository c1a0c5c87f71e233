/*
 * Stages the plumber and a client whose look changes with the liquid that reaches her.
 * CreateCharacters keeps the client and her material, and BurnGirl later swaps the texture on that
 * same material, so creation must come first. A win starts the foam after a delay. A loss without
 * liquid plays its state at once, while a loss with one goes through a switch that picks the
 * state, the delay and the extras.
 */
#include "puzzle/segments/controllers/plumber_level_controller.h"

#include "engine/render/renderer.h"
#include "game_services/data/data_hub.h"
#include "level_world/characters/character_extra_assets.h"
#include "level_world/characters/characters_data.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/objects/explosion_influenced_object.h"
#include "puzzle/pipes/character_liquid_effects.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

namespace {

/// Before a liquid's staging, so that it is seen to land.
constexpr float showerDelay = 0.7f;

// Null for a missing character as well as for one without the component, so callers need a single
// test.
Ref<Characters::CharacterExtraAssets> ExtraAssetsOf(const Ref<Character>& character) {
    return character ? character->GetComponent<Characters::CharacterExtraAssets>() : nullptr;
}

}  // namespace

void PlumberLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    SpawnPlumber(plumber);
    girlCharacter = SpawnClient(RoleInLevel::Girl, girl, SpeciallRoomSkinType::Brunette);
    if (girlCharacter) {
        if (const auto body = girlCharacter->GetComponentInChildren<Renderer>(true)) renderer = body->SharedMaterial();
        if (const auto extra = ExtraAssetsOf(girlCharacter); extra && renderer) {
            // The material is the shared one, so a texture written by BurnGirl may still be on it.
            // Setting the normal texture at creation gives the client a known start.
            renderer->SetMainTexture(extra->normalTexture());
        }
    }
    PlayStartStates();
}

void PlumberLevelController::StartLevel() {
    activeEffect = SpawnEffect(Effects()->LoadFinalCharacterEffect(LiquidType::None), levelSegment->GirlTransform());
}

void PlumberLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {
    if (const Ref<FoamController> foam = levelSegment->GetComponentInChildren<FoamController>(true)) {
        // The foam is tested again when the delay ends, because it can be destroyed during the
        // wait.
        Tween::DelayedCall(this, bubblesDelay, [foam] {
            if (foam) foam->SetIsShowerActivated(true);
        }).DependOn(levelSegment);
    }
    PlaySound("plumber_happy02");
    PlayBothAnimation(CharactersState::SuccessfulFinish);
}

void PlumberLevelController::UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) {
    // With no liquid there is nothing to land, so neither the delay nor the stopping of effects
    // applies.
    if (liquidType == LiquidType::None) return PlayBothAnimation(CharactersState::UnsuccessfullFinish);
    ShowerResultAfterComplete(liquidType, characterPlace);
}

void PlumberLevelController::PlayBothAnimation(CharactersState charactersState) {
    SetState(charactersState);
    PlaySoundThen("shower", "foam");
}

void PlumberLevelController::ShowerResultAfterComplete(LiquidType liquidType, const CharacterPlace& characterPlace) {
    // Comes before the switch because the fire case stores a new activeEffect, which must not be
    // caught by this call.
    StopEffects(0);
    switch (liquidType) {
        case LiquidType::Acid:
            // The place is captured by value: this method has returned by the time the call runs,
            // and the caller's object may be gone.
            return DoDelay(showerDelay, [this, characterPlace] {
                PlayBothAnimation(CharactersState::AcidOnFinish);
                const auto goo = Kestro::Services::DataHub::Instance()->Characters()->GetGooTemplate();
                if (goo) characterSpawner->SpawnCharacter(RoleInLevel::Goo, goo, characterPlace);
            });
        case LiquidType::Fire:
            // Fire is the one liquid staged without the delay, so the state and the flames begin
            // together.
            PlayBothAnimation(CharactersState::FireOnFinish);
            activeEffect =
                SpawnEffect(Effects()->LoadFinalCharacterEffect(LiquidType::Fire), characterPlace.spawnPoint);
            return;
        case LiquidType::Waste:
            return DoDelay(showerDelay, [this] {
                PlayBothAnimation(CharactersState::Disgust);
                BurnGirl();
            });
        default:
            // Other liquids borrow the fire state after 0.7 seconds, but get no flames.
            return DoDelay(showerDelay, [this] { PlayBothAnimation(CharactersState::FireOnFinish); });
    }
}

void PlumberLevelController::BurnGirl() {
    if (!girlCharacter) return;
    // A client without extra textures keeps her own.
    if (const auto extra = ExtraAssetsOf(girlCharacter); extra && renderer) {
        renderer->SetMainTexture(extra->burnedTexture());
    }
    // Does not depend on the textures: a client without extra assets still has her objects
    // switched if she carries the component.
    if (const auto blast = girlCharacter->GetComponentInChildren<ExplosionInfluencedObject>()) blast->SwitchObjects();
}

void PlumberLevelController::Dispose() {
    DestroyActiveEffect();
}

}  // namespace Drennick::Pipes
