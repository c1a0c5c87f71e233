#pragma once

#include "engine/render/renderer.h"
#include "level_world/characters/face/emotion_type.h"

using FaceRenderers = OrderedMap<CharacterEmotionObjectType, std::vector<Ref<Renderer>>>;

/// A still picture for one part of a face. Eyes take the last three textures, any other part the first.
struct CharacterEmotionSettings {
    CharacterEmotionObjectType emotionObjectType = CharacterEmotionObjectType::None;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> pupilTexture;
    std::shared_ptr<Texture> eyelidTexture;
    std::shared_ptr<Texture> eyeballTexture;

    AUTHORED_RECORD(CharacterEmotionSettings, emotionObjectType, texture, pupilTexture, eyelidTexture, eyeballTexture);
};

/// One frame of a flip-book, and for how many seconds it shows.
struct SpriteSwitchSettings {
    CharacterEmotionObjectType emotionObjectType = CharacterEmotionObjectType::None;
    std::shared_ptr<Texture> sprite;
    std::shared_ptr<Texture> pupilSprite;
    std::shared_ptr<Texture> eyelidSprite;
    std::shared_ptr<Texture> eyeballSprite;
    bool isRandomDelay = false;
    float switchDelay = 0;
    Vector2 switchDelayRange{0};

    AUTHORED_RECORD(SpriteSwitchSettings, emotionObjectType, sprite, pupilSprite, eyelidSprite, eyeballSprite,
                    isRandomDelay, switchDelay, switchDelayRange);
};

/// A flip-book for one part of a face.
struct CharacterEmotionAnimationSettings {
    CharacterEmotionObjectType emotionObjectType = CharacterEmotionObjectType::None;
    std::vector<SpriteSwitchSettings> spritesSettings;
    bool isRandomSequence = false;

    AUTHORED_RECORD(CharacterEmotionAnimationSettings, emotionObjectType, spritesSettings, isRandomSequence);
};

/// A flip-book that is running.
struct PlayingAnimationSettings {
    void Advance(float seconds) { currentPlayingTime += seconds; }
    bool IsPlaying() const { return currentPlayingTime < currentDelay; }
    void SwitchImage();

    std::vector<SpriteSwitchSettings> settings;
    bool isRandomSequence = false;
    std::vector<Ref<Renderer>> renderer;
    int currentTextureIndex = -1;
    float currentDelay = 0;
    float currentPlayingTime = 0;
};

/// The faces of one look: for each emotion its still pictures and its flip-books.
class CharacterEmotionsSettings : public Asset {
public:
    /// Paints the stills and each flip-book's first frame, and gives the flip-books to run.
    std::vector<PlayingAnimationSettings> SetSettingsByAnimationType(EmotionType emotionType,
                                                                     const FaceRenderers& renderers) const;

private:
    OrderedMap<EmotionType, std::vector<CharacterEmotionSettings>> emotionsSettings;
    OrderedMap<EmotionType, std::vector<CharacterEmotionAnimationSettings>> emotionsAnimations;

    AUTHORED_FIELDS(CharacterEmotionsSettings, Asset, emotionsSettings, emotionsAnimations);
};
