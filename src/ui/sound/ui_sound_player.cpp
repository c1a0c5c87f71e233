/*
 * Plays the chosen preset, or the component's own sound and haptic, when its configured moment
 * arrives; clicks on a button that isn't interactable stay silent.
 */
#include "ui/sound/ui_sound_player.h"

namespace Modules::UiKit {

void UiSoundPlayer::Play() {
    if (!IsCustomType()) return UiSoundSettings::PlayTapticPreset(presetId);
    // Without a clip the sound name is dropped, which leaves the custom key and the haptic.
    const UiSoundSettings::TapticPreset own{soundType, clip ? sound : "", customSoundKey, vibrationType, clip};
    own.Play();
}

void UiSoundPlayer::PlayAt(UiSoundTriggerType moment) {
    if (trigger == moment) Play();
}

void UiSoundPlayer::OnPointerClick(const PointerEvent&) {
    if (!button) button = GetComponentInParent<Button>(true);
    if (!button || button->IsInteractable()) PlayAt(UiSoundTriggerType::OnClick);
}

}  // namespace Modules::UiKit
