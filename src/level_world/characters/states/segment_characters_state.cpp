/*
 * Moves a segment's characters into a state, each by its own rules. SetState passes every spawned
 * character to Apply, which filters by role and by the state in `lastStates`, records the new
 * state and has the shared executor play it. All but the plumber share one idle voice loop,
 * `soundTween`, which a finish or another state of theirs ends.
 */
#include "level_world/characters/states/segment_characters_state.h"

#include "framework/collections/array_extension.h"
#include "game_services/services_hub.h"

using Drennick::Characters::CharacterInfo;
using Drennick::Characters::CharacterStates::CharacterStateExecutor;
namespace ArrayExtension = Modules::General::ArrayExtension;

namespace {

using enum CharactersState;

bool IsAboutHose(CharactersState state) {
    return state == HosePickUp || state == HoseInHands || state == HoseConnected;
}

bool IsTerminal(CharactersState state) {
    return state == SuccessfulFinish || state == UnsuccessfullFinish;
}

// The finishes that are not terminal can still be followed by another state, such as
// UnsuccessfullFinish after AcidOnFinish.
bool IsFinish(CharactersState state) {
    return IsTerminal(state) || state == AcidOnFinish || state == FireOnFinish || state == Disgust;
}

bool IsPetToBeIntroduced() {
    const auto player = Kestro::Services::ServicesHub::Instance()->PlayerDataService();
    return player->IsFirstPetAppiaringInGame() && player->Skins()->Pet() != Kestro::Services::PetType::None;
}

}  // namespace

void SegmentCharactersState::SetState(CharactersState currentState, float waitTime, Callback<> OnComplete) {
    for (const CharacterInfo& info : characterSpawner->CharacterInfos())
        Apply(info, currentState, waitTime, OnComplete);
}

void SegmentCharactersState::Apply(const CharacterInfo& info, CharactersState state, float waitTime,
                                   const Callback<>& onComplete) {
    const Ref<Character>& character = info.character;
    const bool isPlumber = info.role == RoleInLevel::Plumber;
    if (!character || info.role == RoleInLevel::Security) return;
    if (!isPlumber && IsAboutHose(state)) return;
    // Swapped before CanTake, so that StartLevelPet is what gets compared and recorded.
    if (isPlumber && state == LevelStart && IsPetToBeIntroduced()) state = StartLevelPet;
    if (!CanTake(character, state)) return;

    ArrayExtension::AddExclusive(lastCharacters, character);
    // This reaches an inactive character too, for which Execute returns before its own StopTasks.
    if (onComplete) character->StopTasks();
    if (!isPlumber && state == Idle) {
        StartIdleVoice(character);
    } else if (!isPlumber) {
        soundTween.Kill();
    }
    if (IsFinish(state)) {
        character->StopTasks();
        soundTween.Kill();
    }
    lastStates[character] = state;
    stateExecutor.Execute(character->StatesAnimData()->GetDataByState(state), character, waitTime, onComplete, state);
}

// A character without an entry takes any state; otherwise a repeat is refused, and so is
// everything after a terminal state.
bool SegmentCharactersState::CanTake(const Ref<Character>& character, CharactersState state) const {
    const CharactersState* last = lastStates.Find(character);
    return !last || (*last != state && !IsTerminal(*last));
}

// A loop that is already playing is kept, so the first character to go idle does the speaking.
void SegmentCharactersState::StartIdleVoice(const Ref<Character>& character) {
    const auto data = character->StatesAnimData()->GetDataByState(Idle);
    if (soundTween.IsPlaying()) return;
    // Copies the record, because the loop calls this after the function has returned.
    const auto speak = [data] {
        CharacterStateExecutor::PlayVoice(data.isRandomSounds ? ArrayExtension::RandomObject(data.stateSounds)
                                                              : data.stateSound);
    };
    soundTween = Tween::NewSequence(this)
                     .AppendInterval(soundDelay)
                     .AppendCallback(speak)
                     .SetLoops(-1)
                     .SetTime(TimeKind::Unscaled);
}

// The entry in `lastStates` stays, so CanTake still judges the character by its last state.
void SegmentCharactersState::DeleteStateForCharacter(const Ref<Character>& character) {
    if (character) character->StopTasks();
    std::erase(lastCharacters, character);
}

void SegmentCharactersState::Dispose() {
    for (const Ref<Character>& character : lastCharacters) {
        if (character) character->StopTasks();
    }
    soundTween.Kill();
    soundTween = {};
}
