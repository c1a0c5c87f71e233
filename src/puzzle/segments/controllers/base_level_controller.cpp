/*
 * Common ground for the controllers that stage a level: hooks that do little or nothing by
 * default, and helpers for characters, states, effects and sounds. A derived controller overrides
 * the hooks and builds them from the helpers. Spawned characters are held by the spawner, while
 * their states go through segmentCharactersState. Delayed work is made dependent on levelSegment,
 * so it does not outlive the segment.
 */
#include "puzzle/segments/controllers/base_level_controller.h"

#include "engine/particles/particle_system.h"
#include "framework/collections/array_extension.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

namespace {

// Seconds handed over with a finish state.
constexpr float finishStateWait = 2;

}  // namespace

BaseLevelController::BaseLevelController(Ref<LevelSegmentBase> levelSegment,
                                         Ref<::SegmentCharactersState> segmentCharactersState,
                                         Ref<Characters::CharacterSpawner> characterSpawner)
    : levelSegment(std::move(levelSegment)),
      characterSpawner(std::move(characterSpawner)),
      segmentCharactersState(std::move(segmentCharactersState)) {}

void BaseLevelController::StartLevel() {
    PlaySound("water_drip");
}

void BaseLevelController::UnsuccessfulFinish(LiquidType, const CharacterPlace&) {}

void BaseLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {}

void BaseLevelController::CreateCharacters(const CharacterPlace&, const CharacterPlace&) {}

// delayedCall holds the handle of the latest DoDelay, so that is the call killed here.
void BaseLevelController::Dispose() {
    delayedCall.Kill();
}

void BaseLevelController::StopEffects(float delay) {
    if (!activeEffect) return;
    // The effect is copied because activeEffect may point to a newer one by the time the call
    // fires. The kitchen relies on this: it stops the old effect and spawns the next 0.1 s later.
    const Ref<SceneObject> effect = activeEffect;
    Tween::DelayedCall(this, delay, [effect] {
        if (!effect) return;
        if (const auto particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Stop();
    }).DependOn(levelSegment);
}

void BaseLevelController::DoDelay(float delayTime, std::function<void()> onComplete) {
    delayedCall = Tween::DelayedCall(this, delayTime, std::move(onComplete)).DependOn(levelSegment);
}

void BaseLevelController::ReloadPlumberSkin() {
    // The state kept for the replaced character has to go with it, so the spawner hands that
    // character back through this callback.
    characterSpawner->ReloadPlumberSkin(
        {this, [this](Ref<Character> replaced) { segmentCharactersState->DeleteStateForCharacter(replaced); }});
}

std::string BaseLevelController::GetRandomSound(const std::vector<std::string>& list) {
    return Modules::General::ArrayExtension::RandomObject(list);
}

void BaseLevelController::PlayStartStates() {
    // Idle is set from the callback of LevelStart, not by a second timer, so the two cannot drift
    // apart.
    segmentCharactersState->SetState(CharactersState::LevelStart, 3,
                                     {this, [this] { segmentCharactersState->SetState(CharactersState::Idle, 2); }});
}

void BaseLevelController::SetState(CharactersState state) {
    segmentCharactersState->SetState(state, finishStateWait);
}

Ref<SceneObject> BaseLevelController::SpawnEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent) {
    if (!effect) return nullptr;
    return Instantiate(effect, parent);
}

void BaseLevelController::DestroyActiveEffect() {
    if (activeEffect) Destroy(activeEffect);
    // Clearing the reference makes a second call do nothing.
    activeEffect = nullptr;
}

void BaseLevelController::SpawnPlumber(const CharacterPlace& place) {
    const auto skin = ServicesHub::Instance()->PlayerDataService()->Skins()->PlumberSkin();
    characterSpawner->SpawnCharacter(RoleInLevel::Plumber, skin, place);
}

Ref<Character> BaseLevelController::SpawnClient(::RoleInLevel role, const CharacterPlace& place,
                                                SpeciallRoomSkinType usual) {
    // With the special flag unset, a chef's place yields `usual`, for example Cheff; with it set,
    // the place's own roomSpecialSkinType is used and `usual` is ignored.
    characterSpawner->SpawnCharacter(role, place.isSpecialInRoomCharacter ? place.roomSpecialSkinType : usual, place);
    // Relies on the spawner adding the new character at the end of its list, so nothing may spawn
    // between these two lines.
    return characterSpawner->CharacterInfos().back().character;
}

Ref<Transform> BaseLevelController::FindMarker(MeshMarker::MeshPart part) const {
    Ref<Transform> found;
    for (const auto& marker : levelSegment->GetComponentsInChildren<MeshMarker>(true)) {
        // The loop goes on after a match: with markers BBQ, Kitchen_Stove, BBQ, a search for BBQ
        // returns the third. Without a match the result is null.
        if (marker->myMeshPart == part) found = marker->GetTransform();
    }
    return found;
}

void BaseLevelController::PlaySoundThen(const std::string& key, const std::string& then) {
    // `then` is captured by value, since the callback runs after this method has returned.
    ServicesHub::Instance()->Sounds()->Play(key, {this, [then] { PlaySound(then); }});
}

}  // namespace Drennick::Pipes
