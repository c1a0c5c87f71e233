/*
 * Puts a plumber, a pig and a farmer in the segment and ends both results the same way: a
 * character state is set, then the effect for the arriving liquid is started at a marker.
 * CreateCharacters looks that marker up and keeps it, so it has to run before a finish. Without
 * the marker a finish still changes the state but shows no spray.
 */
#include "puzzle/segments/controllers/pig_level_controller.h"

#include "engine/particles/particle_system.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

PigLevelController::PigLevelController(Ref<LevelSegmentBase> levelSegment,
                                       Ref<::SegmentCharactersState> segmentCharactersState,
                                       Ref<Characters::CharacterSpawner> characterSpawner, CharacterPlace pigSpawner)
    : BaseLevelController(std::move(levelSegment), std::move(segmentCharactersState), std::move(characterSpawner)),
      pigSpawner(std::move(pigSpawner)) {}

void PigLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    SpawnPlumber(plumber);
    // The pig's place comes from the constructor, since the arguments here bring places for the
    // plumber and the client only.
    characterSpawner->SpawnCharacter(RoleInLevel::Pig, SpeciallRoomSkinType::Pig, pigSpawner);
    SpawnClient(RoleInLevel::Farmer, girl, SpeciallRoomSkinType::Farmer);
    finalHose = FindMarker(MeshMarker::MeshPart::PigFarmHose);
    PlayStartStates();
}

void PigLevelController::SuccessfulFinish(LiquidType liquidType, const CharacterPlace&) {
    SetState(CharactersState::SuccessfulFinish);
    SprayHose(liquidType);
}

void PigLevelController::UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace&) {
    SetState(CharactersState::UnsuccessfullFinish);
    SprayHose(liquidType);
}

void PigLevelController::SprayHose(LiquidType liquidType) {
    const Ref<SceneObject> spray = Effects()->LoadWaterEffect(liquidType, Kestro::Services::ConnectorEffectType::Hose);
    // The state is already set by the caller, so the characters react even when this returns
    // early.
    if (!spray || !finalHose) return;
    const Ref<SceneObject> effect = Instantiate(spray, finalHose);
    // Every liquid source under the effect is started, but just the one particle system that the
    // search returns.
    for (const auto& source : effect->GetComponentsInChildren<LiquidSource>()) source->Play();
    if (const auto particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
}

void PigLevelController::Dispose() {
    DestroyActiveEffect();
}

}  // namespace Drennick::Pipes
