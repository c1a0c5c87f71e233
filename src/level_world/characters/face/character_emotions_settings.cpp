/*
 * Paints an emotion onto a face. SetSettingsByAnimationType applies the stills, then starts a
 * flip-book for each listed part that the face has; the face controller calls SwitchImage on those
 * again as their delays run out.
 */
#include "level_world/characters/face/character_emotions_settings.h"

namespace {

constexpr PropertyId pupilId{"_Pupil_tex"};
constexpr PropertyId eyelidId{"_Eyelid_tex"};
constexpr PropertyId eyeballId{"_Eyeball_tex"};

void Paint(const std::vector<Ref<Renderer>>& renderers, const CharacterEmotionSettings& picture) {
    for (const Ref<Renderer>& renderer : renderers) {
        const std::shared_ptr<Material> material = renderer->GetMaterial();
        if (picture.emotionObjectType != CharacterEmotionObjectType::Eyes) {
            material->SetMainTexture(picture.texture);
            continue;
        }
        material->SetTexture(pupilId, picture.pupilTexture);
        material->SetTexture(eyelidId, picture.eyelidTexture);
        material->SetTexture(eyeballId, picture.eyeballTexture);
    }
}

}  // namespace

void PlayingAnimationSettings::SwitchImage() {
    // Without frames, the remainder below would divide by zero.
    if (settings.empty()) return;
    const int count = static_cast<int>(settings.size());
    // In sequence, three frames give 0, 1, 2 and then 0 again, since the index starts at -1. A
    // random pick may repeat the current frame.
    currentTextureIndex = isRandomSequence ? Random::Range(0, count) : (currentTextureIndex + 1) % count;
    const SpriteSwitchSettings& frame = settings[currentTextureIndex];
    currentDelay =
        frame.isRandomDelay ? Random::Range(frame.switchDelayRange.x, frame.switchDelayRange.y) : frame.switchDelay;
    // Time beyond the delay is dropped: if a 0.5 s frame is switched at 0.52 s, the next one
    // starts at 0, not at 0.02.
    currentPlayingTime = 0;
    // The frame's own part type, not the flip-book's, decides which textures are set.
    Paint(renderer,
          {frame.emotionObjectType, frame.sprite, frame.pupilSprite, frame.eyelidSprite, frame.eyeballSprite});
}

std::vector<PlayingAnimationSettings> CharacterEmotionsSettings::SetSettingsByAnimationType(
    EmotionType emotionType, const FaceRenderers& renderers) const {
    for (const CharacterEmotionSettings& still : emotionsSettings.GetOr(emotionType)) {
        if (const auto* part = renderers.Find(still.emotionObjectType)) Paint(*part, still);
    }
    std::vector<PlayingAnimationSettings> playing;
    for (const CharacterEmotionAnimationSettings& book : emotionsAnimations.GetOr(emotionType)) {
        const auto* part = renderers.Find(book.emotionObjectType);
        if (!part) continue;
        playing.push_back({book.spritesSettings, book.isRandomSequence, *part});
        // Shows a first frame at once and sets its delay, without waiting for the controller's
        // next OnFrame.
        playing.back().SwitchImage();
    }
    return playing;
}
