/*
 * Stages the petrol station: creation spawns the plumber, the girl and a car chosen by the level's
 * theme, and remembers the marker and material that the finishes use later. Success shows a
 * filling effect at the car; failure swaps the explosive objects, sets the car on fire and gives
 * the girl her burned texture. CreateCharacters therefore has to run before either finish.
 */
#include "puzzle/segments/controllers/gas_level_controller.h"

#include "engine/render/renderer.h"
#include "framework/extensions/scene_object_extension.h"
#include "game_services/levels/level.h"
#include "game_services/themes/theme_based_template_container.h"
#include "level_world/characters/character_extra_assets.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/objects/explosion_influenced_object.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick::Pipes {

namespace {

using Kestro::Services::ThemeType;

/// The theme whose car is the luxury one.
constexpr ThemeType luxuryCarTheme = ThemeType::Thirteenth;

}  // namespace

void GasLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    SpawnPlumber(plumber);
    girlCharacter = SpawnClient(RoleInLevel::GirlRefueling, girl, SpeciallRoomSkinType::Retro);
    PlayStartStates();
    SpawnCar();
    // Searched after SpawnCar, because the car is placed below the segment and a marker inside it
    // can then be found too.
    carVfxMarker = FindMarker(MeshMarker::MeshPart::Car_Gasoline);
    // The car and its marker are ready by now; without a girl just the texture work is skipped.
    if (!girlCharacter) return;
    if (const auto body = girlCharacter->GetComponentInChildren<Renderer>(true)) renderer = body->SharedMaterial();
    const auto extra = girlCharacter->GetComponent<Characters::CharacterExtraAssets>();
    // The material is shared, so a burned texture from an earlier failure could still be on it.
    // Setting the normal one starts her clean.
    if (extra && renderer) renderer->SetMainTexture(extra->normalTexture());
}

void GasLevelController::SpawnCar() {
    const auto flipItem = levelSegment->GetComponentInChildren<SpeciallLevelFlipItem>(true);
    if (!flipItem) return;
    carRoot = flipItem->GetTransform();
    IsFlippedCarVFX = flipItem->IsFlipped();
    const ThemeType theme = levelSegment->GetLevel()->Reference()->ThemeType;
    // Decided before the car template is looked up, so the effects follow the theme even when
    // there is no car to spawn. Theme Thirteenth gives the LuxuryCar effects, any other theme the
    // Car ones.
    isLuxuryCar = theme == luxuryCarTheme;
    const auto cars = levelSegment->GetComponentInChildren<Kestro::Services::ThemeBasedTemplateContainer>(true);
    const Ref<SceneObject> car = cars ? cars->GetObjectByThemeType(theme) : nullptr;
    if (!car) return;
    carModel = Instantiate(car, carRoot);
    // A scale of -1 on x mirrors the car for a flipped segment.
    carModel->GetTransform()->SetLocalScale(Vector3(IsFlippedCarVFX ? -1 : 1, 1, 1));
}

void GasLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {
    SetState(CharactersState::SuccessfulFinish);
    const auto effect = isLuxuryCar ? VFXEffectType::Finish_Gasoline_LuxuryCar : VFXEffectType::Finish_Gasoline_Car;
    activeEffect = SpawnEffect(Effects()->LoadVFXEffect(effect), carVfxMarker);
}

void GasLevelController::UnsuccessfulFinish(LiquidType, const CharacterPlace&) {
    for (const auto& blast : levelSegment->GetComponentsInChildren<ExplosionInfluencedObject>(true)) {
        blast->SwitchObjects();
    }
    const auto effect = isLuxuryCar ? VFXEffectType::Finish_Flame_LuxuryCar : VFXEffectType::Finish_Flame_Car;
    // Kept in fireVFX and not in activeEffect, so StopEffects does not reach the fire; Dispose
    // destroys it.
    fireVFX = SpawnEffect(Effects()->LoadVFXEffect(effect), carVfxMarker);
    if (fireVFX) Modules::General::SceneObjectAnimationExtension::PlayFX(fireVFX);
    SetState(CharactersState::UnsuccessfullFinish);
    PlaySound("girl_auto_refueling_explosion");
    // A client without extra textures keeps her own.
    const auto extra = girlCharacter ? girlCharacter->GetComponent<Characters::CharacterExtraAssets>() : nullptr;
    if (extra && renderer) renderer->SetMainTexture(extra->burnedTexture());
}

void GasLevelController::Dispose() {
    if (fireVFX) Destroy(fireVFX);
    fireVFX = nullptr;
}

}  // namespace Drennick::Pipes
