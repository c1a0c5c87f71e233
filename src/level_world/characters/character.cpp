/*
 * Carries out what a character is told, handing the body's animation to one controller and the
 * face to another, and sets the scales and the head's rotation itself.
 */
#include "level_world/characters/character.h"

#include "engine/tween/tween.h"
#include "level_world/characters/character_animation_controller.h"
#include "level_world/characters/face/character_emotions_controller.h"

namespace {
const Vector3 mirrored{-1, 1, 1};
}

void Character::Initialize(CharacterType characterType) {
    characterAnimationController->Initialize();
    look = characterType;
}

void Character::SetCharacterAnim(AnimTrigger stateType) {
    lastState = stateType;
    characterAnimationController->RunAnimation(stateType);
}

void Character::SetCharacterEmotion(EmotionType emotionType) {
    // A character without a face controller ignores emotions.
    if (characterEmotionController) characterEmotionController->ShowEmotion(emotionType);
}

void Character::SetSide(SpawnSide spawnSide) {
    side = spawnSide;
    if (side != SpawnSide::Left && side != SpawnSide::Right) return;
    GetTransform()->SetLocalScale(side == SpawnSide::Left ? mirrored : Vector3(1));
    // The head gets the same flip for either side. Only the body's x scale depends on it: -1 for
    // Left, 1 for Right.
    headRoot->SetLocalScale(mirrored);
}

void Character::SkipEmotion() {
    Tween::KillById(EmotionSequenceId, true);
}

void Character::HeadUpdate() {
    // Uses a fixed axis, so the result does not depend on the side.
    headRoot->SetRotation(LookRotation(-Axis::forward));
}
