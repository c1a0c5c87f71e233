#pragma once

#include "level_world/characters/states/character_animation_data.h"

class Character;

namespace Drennick::Characters::CharacterStates {

/// Plays a state's record on a character, and remembers its voices so as not to repeat them.
class CharacterStateExecutor : public Object {
public:
    using StateData = CharacterAnimationData::StateData;

    /// `OnComplete` runs after `waitTime` seconds, unless the character's routines are stopped before.
    void Execute(const StateData& stateData, const Ref<Character>& character, float waitTime, Callback<> OnComplete,
                 CharactersState currentState);

    /// Nothing for `None`.
    static void PlayVoice(StateSoundKeys voice, Callback<> finished = nullptr);

private:
    void PlayVoices(const StateData& stateData, CharactersState state);
    StateSoundKeys ChooseMainSound(const StateData& stateData, CharactersState state);
    StateSoundKeys ChooseAfterSound(const StateData& stateData);

    std::string lastPlayedSongTrigger;
    std::string lastPlayedSongTriggerAfter;
    std::map<CharactersState, std::string> lastSounds;
};

}  // namespace Drennick::Characters::CharacterStates
