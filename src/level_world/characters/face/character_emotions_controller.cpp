/*
 * Picks the set of faces for a character's look and keeps the flip-books of the current emotion
 * turning.
 */
#include "level_world/characters/face/character_emotions_controller.h"

#include "game_services/data/data_hub.h"
#include "level_world/characters/characters_data.h"

std::shared_ptr<CharacterEmotionsSettings> CharacterEmotionsController::GetCharacterEmotionsSettings() {
    // Settings that were assigned or found earlier win over the look. A lookup that gave null is
    // tried again on the next call.
    if (emotionsSettings) return emotionsSettings;
    const CharacterType look = character ? character->GetCharacterType() : characterType;
    return emotionsSettings = Kestro::Services::DataHub::Instance()->Characters()->GetEmotionSettingsByCharacter(look);
}

void CharacterEmotionsController::ShowEmotion(EmotionType type) {
    // Cleared first, so that a look without faces does not keep the previous emotion's flip-books
    // running.
    playingAnimations.clear();
    if (const auto settings = GetCharacterEmotionsSettings()) {
        playingAnimations = settings->SetSettingsByAnimationType(type, emotionsObjects);
    }
}

void CharacterEmotionsController::OnFrame() {
    for (PlayingAnimationSettings& book : playingAnimations) {
        book.Advance(Time::Delta());
        if (!book.IsPlaying()) book.SwitchImage();
    }
}
