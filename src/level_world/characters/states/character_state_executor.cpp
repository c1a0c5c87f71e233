/*
 * Turns a state's record into what one character shows and says. Execute stops the character's
 * earlier routines, starts the timed callback, then sets animation, emotion and voice in turn;
 * sequences run on as routines of the character. Random voices are chosen against names remembered
 * in the executor, so characters that share an executor share that memory.
 */
#include "level_world/characters/states/character_state_executor.h"

#include "framework/collections/array_extension.h"
#include "game_services/services_hub.h"
#include "level_world/characters/character.h"

namespace Drennick::Characters::CharacterStates {

namespace {

using Modules::General::ArrayExtension::RandomObject;
using StateData = CharacterAnimationData::StateData;

constexpr float sequenceStepSeconds = 2;

// Takes the callback by value, so the coroutine's frame keeps it after Execute has returned.
Task CallAfter(float seconds, Callback<> callback) {
    co_await Seconds(seconds);
    callback();
}

// Shows the entries in turn and starts over: with three entries, step 3 shows entry 0 again. An
// empty list ends it at once. The entries are copied in, as the caller's record may be gone by the
// next step.
template <class Entry>
Task Cycle(Ref<Character> character, void (Character::*show)(Entry), std::vector<Entry> entries) {
    for (std::size_t step = 0; !entries.empty(); ++step) {
        ((*character).*show)(entries[step % entries.size()]);
        co_await Seconds(sequenceStepSeconds);
    }
}

void Animate(const StateData& data, const Ref<Character>& character) {
    if (data.isAnimationsSequence) {
        character->Run(Cycle(character, &Character::SetCharacterAnim, data.animTriggersSequence));
    } else if (data.isRandomAnimations) {
        character->SetCharacterAnim(RandomObject(data.animTriggersRandom));
    } else if (data.animTrigger != AnimTrigger::None) {
        character->SetCharacterAnim(data.animTrigger);
    }
}

// Unlike Animate, hands a single value of `None` on to the character.
void Emote(const StateData& data, const Ref<Character>& character) {
    if (data.isEmotionsSequence) {
        character->Run(Cycle(character, &Character::SetCharacterEmotion, data.emotionTriggersSequence));
        return;
    }
    character->SetCharacterEmotion(data.isRandomEmotions ? RandomObject(data.emotionTriggersRandom)
                                                         : data.emotionTrigger);
}

// Filters its own copy, so the record keeps its candidates: from a, b and c with b last, it draws
// a or c.
StateSoundKeys RandomExcept(std::vector<StateSoundKeys> candidates, const std::string& last) {
    std::erase_if(candidates, [&](StateSoundKeys candidate) { return EnumName(candidate) == last; });
    return RandomObject(candidates);
}

}  // namespace

void CharacterStateExecutor::Execute(const StateData& stateData, const Ref<Character>& character, float waitTime,
                                     Callback<> OnComplete, CharactersState currentState) {
    if (!character->GetObject()->ActiveInHierarchy()) return;
    // Must precede the Run calls, or it would stop the routines they have just started.
    character->StopTasks();
    character->Run(CallAfter(waitTime, std::move(OnComplete)));
    Animate(stateData, character);
    Emote(stateData, character);
    PlayVoices(stateData, currentState);
}

void CharacterStateExecutor::PlayVoice(StateSoundKeys voice, Callback<> finished) {
    // Drops `finished` too, so without a main voice the after voice is not played either.
    if (voice == StateSoundKeys::None) return;
    Kestro::Services::ServicesHub::Instance()->Sounds()->Play(EnumName(voice), std::move(finished));
}

void CharacterStateExecutor::PlayVoices(const StateData& stateData, CharactersState state) {
    const StateSoundKeys main = ChooseMainSound(stateData, state);
    if (!stateData.isPlaySoundAfter) return PlayVoice(main);
    const StateSoundKeys after = ChooseAfterSound(stateData);
    PlayVoice(main, {this, [after] { PlayVoice(after); }});
}

StateSoundKeys CharacterStateExecutor::ChooseMainSound(const StateData& stateData, CharactersState state) {
    // A state seen for the first time is seeded with `lastPlayedSongTrigger`; after that it has
    // its own memory. If its last random choice was girl_cry02, the next one skips girl_cry02,
    // whatever other states played in between.
    std::string& remembered = lastSounds.try_emplace(state, lastPlayedSongTrigger).first->second;
    lastPlayedSongTrigger = remembered;
    if (stateData.isRandomSounds) {
        const StateSoundKeys chosen = RandomExcept(stateData.stateSounds, remembered);
        lastPlayedSongTrigger = remembered = EnumName(chosen);
        return chosen;
    }
    if (stateData.stateSound != StateSoundKeys::None) lastPlayedSongTrigger = EnumName(stateData.stateSound);
    return stateData.stateSound;
}

// One memory serves the after voices of all states.
StateSoundKeys CharacterStateExecutor::ChooseAfterSound(const StateData& stateData) {
    if (!stateData.isRandomAfterSounds && stateData.stateAfterSound == StateSoundKeys::None)
        return StateSoundKeys::None;
    const StateSoundKeys chosen = stateData.isRandomAfterSounds
                                      ? RandomExcept(stateData.stateAfterSounds, lastPlayedSongTriggerAfter)
                                      : stateData.stateAfterSound;
    lastPlayedSongTriggerAfter = EnumName(chosen);
    return chosen;
}

}  // namespace Drennick::Characters::CharacterStates
