/*
 * Stages a sleeping guard and a thief, and wakes the guard on either result. CreateCharacters
 * starts the dreams, the sleeping sound and the bubble, and each finish ends all three before its
 * own sound plays. One handle holds whichever sound was started last, so Dispose can stop the
 * snoring or a finish's sound in the same way.
 */
#include "puzzle/segments/controllers/thief_level_controller.h"

#include "engine/particles/particle_system.h"
#include "game_services/sound/sounds_service.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

namespace {

Modules::General::SoundHandle PlayHeld(const std::string& key) {
    return ServicesHub::Instance()->Sounds()->Play(key);
}

}  // namespace

void ThiefLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) {
    characterSpawner->SpawnCharacter(RoleInLevel::Security, Kestro::Services::PlumberSkinType::Security, plumber);
    // The guard is taken from the end of the list, so this has to run before the thief is spawned
    // and adds an entry of his own.
    security = characterSpawner->CharacterInfos().back().character;
    // The place itself decides the thief's skin: a special one brings its own type, any other gets
    // the robber.
    if (girl.isSpecialInRoomCharacter) {
        characterSpawner->SpawnCharacter(RoleInLevel::Thief, girl.roomSpecialSkinType, girl);
    } else {
        characterSpawner->SpawnCharacter(RoleInLevel::Thief, Kestro::Services::PlumberSkinType::Robber, girl);
    }
    if (security) {
        security->SetCharacterEmotion(EmotionType::Sleep);
        security->SetCharacterAnim(AnimTrigger::Security_Idle_Sleeping);
        securityDreams = security->GetComponentInChildren<ParticleSystem>(true);
    }
    sleepSound = PlayHeld("security_idle_01");
    if (securityDreams) securityDreams->Play();
    if (const auto bubble = FindMarker(MeshMarker::MeshPart::DreamsBubble)) sleepBubble = bubble->GetObject();
    PlayStartStates();
}

void ThiefLevelController::StartLevel() {
    BaseLevelController::StartLevel();
    levelSegment->SetIsPlumberFail(false);
}

void ThiefLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {
    if (securityDreams) securityDreams->Stop();
    if (security) {
        security->SetCharacterEmotion(EmotionType::Fear3);
        security->SetCharacterAnim(AnimTrigger::Security_Lose_Panic);
    }
    if (sleepBubble) sleepBubble->SetActive(false);
    // The handle is about to be overwritten, and a sound whose handle is lost could not be stopped
    // from here any more.
    StopSleepSound();
    SetState(CharactersState::SuccessfulFinish);
    sleepSound = PlayHeld("coins_money_spread_on");
}

void ThiefLevelController::UnsuccessfulFinish(LiquidType, const CharacterPlace&) {
    if (securityDreams) securityDreams->Stop();
    // Only the emotion is set directly here, without the panic trigger that a win gives the guard.
    if (security) security->SetCharacterEmotion(EmotionType::Fear3);
    SetState(CharactersState::UnsuccessfullFinish);
    if (sleepBubble) sleepBubble->SetActive(false);
    StopSleepSound();
    sleepSound = PlayHeld("security_alarm_lose");
}

void ThiefLevelController::Dispose() {
    StopSleepSound();
}

void ThiefLevelController::StopSleepSound() {
    if (sleepSound) ServicesHub::Instance()->Sounds()->Stop(sleepSound);
    // Cleared so that a second call in a row finds nothing to stop.
    sleepSound = nullptr;
}

}  // namespace Drennick::Pipes
