/*
 * Stages the laboratory around a converter machine picked at random from the segment's templates.
 * Creation spawns the characters and the machine, then looks up its animator and two markers.
 * Success switches the machine on and shows lightning at one marker; failure switches it off,
 * swaps the explosive objects and shows flames at the other. Both finishes keep their effect in
 * vfx, which Dispose destroys.
 */
#include "puzzle/segments/controllers/laboratory_level_controller.h"

#include "engine/animation/animator.h"
#include "framework/collections/array_extension.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/objects/explosion_influenced_object.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

void LaboratoryLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    SpawnPlumber(plumber);
    SpawnClient(RoleInLevel::GirlRefueling, girl, SpeciallRoomSkinType::Scientist);
    PlayStartStates();
    SpawnConverter();
    if (converterModel) animatorConverter = converterModel->GetComponent<Animator>();
    // The markers are searched after the converter is spawned, so that ones inside the model are
    // found as well.
    converterVfxMarker = FindMarker(MeshMarker::MeshPart::Lab_Converter);
    converterExplosionMarker = FindMarker(MeshMarker::MeshPart::Lab_Converter_Explosion);
}

void LaboratoryLevelController::SpawnConverter() {
    const auto flipItem = levelSegment->GetComponentInChildren<SpeciallLevelFlipItem>(true);
    const auto converters = levelSegment->GetComponentInChildren<ListTemplatesContainer>(true);
    // The list must have an entry before one is drawn from it. When something is missing the level
    // goes on without a machine, and converterModel stays null.
    if (!flipItem || !converters || converters->Templates().empty()) return;
    converterRoot = flipItem->GetTransform();
    IsFlippedAlienVFX = flipItem->IsFlipped();
    converterModel =
        Instantiate(Modules::General::ArrayExtension::RandomObject(converters->Templates()), converterRoot);
    // A flipped segment mirrors the model by a scale of -1 on x.
    converterModel->GetTransform()->SetLocalScale(Vector3(IsFlippedAlienVFX ? -1 : 1, 1, 1));
}

void LaboratoryLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {
    SetState(CharactersState::SuccessfulFinish);
    SetConverterActive(true);
    vfx = SpawnEffect(Effects()->LoadVFXEffect(VFXEffectType::Finish_Lightning_Car), converterVfxMarker);
}

void LaboratoryLevelController::UnsuccessfulFinish(LiquidType, const CharacterPlace&) {
    SetState(CharactersState::UnsuccessfullFinish);
    for (const auto& blast : levelSegment->GetComponentsInChildren<ExplosionInfluencedObject>(true)) {
        blast->SwitchObjects();
    }
    SetConverterActive(false);
    PlaySound("girl_auto_refueling_explosion");
    PlaySound("plumber_cry01");
    vfx = SpawnEffect(Effects()->LoadVFXEffect(VFXEffectType::Finish_Flame_Converter), converterExplosionMarker);
}

void LaboratoryLevelController::SetConverterActive(bool isActive) {
    // Null when no converter was spawned or the chosen model has no Animator; the finishes then
    // show just their effects and states.
    if (animatorConverter) animatorConverter->SetBool("IsActive", isActive);
}

void LaboratoryLevelController::Dispose() {
    if (vfx) Destroy(vfx);
    // Cleared so that a second Dispose finds nothing to destroy.
    vfx = nullptr;
}

}  // namespace Drennick::Pipes
