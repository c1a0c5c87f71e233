#pragma once

#include "level_world/characters/character_type.h"
#include "level_world/characters/face/character_emotions_settings.h"

class Character;

/// Shows emotions by swapping the textures of a face's eyes, mouth and brows.
class CharacterEmotionsController : public Behaviour {
public:
    /// Looked up by the look on first use; nothing for a look without faces.
    std::shared_ptr<CharacterEmotionsSettings> GetCharacterEmotionsSettings();
    void SetCharacterEmotionsSettings(std::shared_ptr<CharacterEmotionsSettings> value) {
        emotionsSettings = std::move(value);
    }
    /// `None` stops the flip-books and leaves the face as it is.
    void ShowEmotion(EmotionType type);

private:
    void OnFrame() override;
    void OnDeactivated() override { playingAnimations.clear(); }

    Ref<Character> character;
    CharacterType characterType = CharacterType::None;  ///< The look, where there is no `character`.
    FaceRenderers emotionsObjects;
    std::shared_ptr<CharacterEmotionsSettings> emotionsSettings;
    std::vector<PlayingAnimationSettings> playingAnimations;

    AUTHORED_FIELDS(CharacterEmotionsController, Behaviour, character, characterType, emotionsObjects,
                    emotionsSettings);
};
