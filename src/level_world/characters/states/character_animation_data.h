#pragma once

#include "level_world/characters/anim_trigger.h"
#include "level_world/characters/face/emotion_type.h"
#include "level_world/characters/states/characters_state.h"
#include "level_world/characters/states/state_sound_keys.h"

namespace Drennick::Characters::CharacterStates {

/// How one character moves, looks and sounds in each state.
class CharacterAnimationData : public Asset {
public:
    /// A sequence goes before a random choice, and that before the single value.
    struct StateData {
        bool isAnimationsSequence = false;
        bool isRandomAnimations = false;
        AnimTrigger animTrigger = AnimTrigger::None;  ///< `None` leaves the animation as it is.
        std::vector<AnimTrigger> animTriggersSequence;
        std::vector<AnimTrigger> animTriggersRandom;
        bool isEmotionsSequence = false;
        bool isRandomEmotions = false;
        EmotionType emotionTrigger = EmotionType::None;
        std::vector<EmotionType> emotionTriggersSequence;
        std::vector<EmotionType> emotionTriggersRandom;
        bool isRandomSounds = false;
        StateSoundKeys stateSound = StateSoundKeys::None;
        std::vector<StateSoundKeys> stateSounds;
        bool isPlaySoundAfter = false;
        bool isRandomAfterSounds = false;
        StateSoundKeys stateAfterSound = StateSoundKeys::None;
        std::vector<StateSoundKeys> stateAfterSounds;

        AUTHORED_RECORD(StateData, isAnimationsSequence, isRandomAnimations, animTrigger, animTriggersSequence,
                        animTriggersRandom, isEmotionsSequence, isRandomEmotions, emotionTrigger,
                        emotionTriggersSequence, emotionTriggersRandom, isRandomSounds, stateSound, stateSounds,
                        isPlaySoundAfter, isRandomAfterSounds, stateAfterSound, stateAfterSounds);
    };

    /// A state without a record is an error, and gets that of `LevelStart`.
    StateData GetDataByState(CharactersState state) const;

    OrderedMap<CharactersState, StateData> stateDatas;

    AUTHORED_FIELDS(CharacterAnimationData, Asset, stateDatas);
};

}  // namespace Drennick::Characters::CharacterStates

namespace Drennick::Characters {

/// What a plumber does in the lobby.
class CharacterLobbyData : public Asset {
public:
    CharacterStates::CharacterAnimationData::StateData info;

    AUTHORED_FIELDS(CharacterLobbyData, Asset, info);
};

}  // namespace Drennick::Characters
