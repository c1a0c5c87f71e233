#pragma once

#include "engine/tween/tween.h"
#include "level_world/characters/character_spawner.h"
#include "level_world/characters/states/character_state_executor.h"

/// Puts all characters of a segment into one state, as far as each one's role and past allow.
class SegmentCharactersState : public Object {
public:
    explicit SegmentCharactersState(Ref<Drennick::Characters::CharacterSpawner> characterSpawner)
        : characterSpawner(std::move(characterSpawner)) {}

    /// Every character that takes the state calls `OnComplete` after `waitTime` seconds, unless another state comes.
    void SetState(CharactersState currentState, float waitTime, Callback<> OnComplete = nullptr);
    void DeleteStateForCharacter(const Ref<Character>& character);
    void Dispose();

private:
    void Apply(const Drennick::Characters::CharacterInfo& info, CharactersState state, float waitTime,
               const Callback<>& onComplete);
    bool CanTake(const Ref<Character>& character, CharactersState state) const;
    void StartIdleVoice(const Ref<Character>& character);

    Ref<Drennick::Characters::CharacterSpawner> characterSpawner;
    Drennick::Characters::CharacterStates::CharacterStateExecutor stateExecutor;
    std::vector<Ref<Character>> lastCharacters;
    OrderedMap<Ref<Character>, CharactersState> lastStates;
    float soundDelay = 4;  ///< Unscaled seconds between idle voices.
    Tween soundTween;
};
