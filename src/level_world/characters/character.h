/*
 * Holds a character's state and passes commands on to its animation and face controllers. The
 * authored `type` becomes the working `look` when the object is created, and the face controller
 * reads that look to choose its pictures. The last animation and the side are remembered for
 * others to ask about, as CharacterSpawner does with the side when it swaps a plumber.
 */
#pragma once

#include "level_world/characters/character_type.h"
#include "level_world/characters/states/character_animation_data.h"

class CharacterAnimationController;
class CharacterEmotionsController;
namespace Engine {
class ParticleSystem;
}

enum class CharacterEffectType { None, Exit };
ENUM_NAMES(CharacterEffectType, None, Exit);

struct CharacterEffect {
    CharacterEffectType type = CharacterEffectType::None;
    Ref<ParticleSystem> particle;
    float duration = 1;

    AUTHORED_RECORD(CharacterEffect, type, particle, duration);
};

/// The root of a character: its body's animator, its face and its data. Its routines are its tasks.
class Character : public Behaviour {
public:
    using AnimationData = Drennick::Characters::CharacterStates::CharacterAnimationData;

    static constexpr const char* EmotionSequenceId = "emotion_character";
    static constexpr const char* ExitSequenceId = "exit_character";

    void Initialize(CharacterType characterType);
    void SetCharacterAnim(AnimTrigger stateType);
    void SetCharacterEmotion(EmotionType emotionType);
    /// Mirrors the body for `Left`.
    void SetSide(SpawnSide spawnSide);
    void SkipEmotion();

    AnimTrigger LastState() const { return lastState; }
    // Changes the record alone; no trigger is fired.
    void SetLastState(AnimTrigger value) { lastState = value; }
    SpawnSide Side() const { return side; }
    CharacterType GetCharacterType() const { return look; }
    // Does not change a face that has been shown already: the face controller keeps the settings
    // that it found on first use.
    void SetCharacterType(CharacterType value) { look = value; }
    const Ref<Transform>& HeadRoot() const { return headRoot; }
    const std::shared_ptr<AnimationData>& StatesAnimData() const { return statesAnimData; }
    /// Only plumbers have it.
    const std::shared_ptr<Drennick::Characters::CharacterLobbyData>& LobbyData() const { return lobbyAnimData; }

private:
    void OnCreated() override { Initialize(type); }
    void OnActivated() override { HeadUpdate(); }
    // Repeated late in each frame, so that a turn given to the head earlier in the frame does not
    // last.
    void OnLateFrame() override { HeadUpdate(); }
    void HeadUpdate();

    Ref<Transform> meshRoot;
    Ref<CharacterAnimationController> characterAnimationController;
    Ref<CharacterEmotionsController> characterEmotionController;
    float scaleDownDuration = 0.3f;
    std::vector<CharacterEffect> effects;
    CharacterType type = CharacterType::None;
    Ref<Transform> headRoot;  ///< Its +z is kept towards the camera.
    std::shared_ptr<AnimationData> statesAnimData;
    std::shared_ptr<Drennick::Characters::CharacterLobbyData> lobbyAnimData;
    AnimTrigger lastState = AnimTrigger::None;
    SpawnSide side = SpawnSide::Right;
    // Starts as a copy of `type` and is what GetCharacterType gives. SetCharacterType changes it
    // and leaves `type` alone.
    CharacterType look = CharacterType::None;

    // `lastState`, `side` and `look` are not listed, as they are set at run time.
    AUTHORED_FIELDS(Character, Behaviour, meshRoot, characterAnimationController, characterEmotionController,
                    scaleDownDuration, effects, type, headRoot, statesAnimData, lobbyAnimData);
};
