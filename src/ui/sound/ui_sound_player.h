#pragma once

#include "engine/ui/controls/button.h"
#include "ui/sound/ui_sound_settings.h"

namespace Modules::UiKit {

enum class UiSoundTriggerType {
    None = 0,
    OnClick = 1,
    OnActivated = 2,
    OnDeactivated = 3,
    OnFirstUpdate = 4,
    OnDestroyed = 5
};
ENUM_NAMES(UiSoundTriggerType, None, OnClick, OnActivated, OnDeactivated, OnFirstUpdate, OnDestroyed);

enum class UiType { Custom = 0, Preset = 1 };
ENUM_NAMES(UiType, Custom, Preset);

/// Plays a preset, or a sound and a haptic of its own, at a chosen moment. On a button it goes before the `Button`,
/// whose click may lock the button.
class UiSoundPlayer : public Behaviour, public IPointerClickHandler {
public:
    void Play();
    bool IsCustomType() const { return uiType == UiType::Custom; }

    // What an editor offers for its fields.
    static std::vector<std::string> GetSoundTypes() { return UiSoundTypes::GetSoundTypes(); }
    static std::vector<std::string> GetPresetId() { return UiSoundSettings::GetTapticPresetsKey(); }
    std::vector<std::string> GetSoundsList() const { return UiSoundTypes::GetSoundsList(soundType); }

    void OnPointerClick(const PointerEvent& eventData) override;

private:
    void OnStarted() override { PlayAt(UiSoundTriggerType::OnFirstUpdate); }
    void OnActivated() override { PlayAt(UiSoundTriggerType::OnActivated); }
    void OnDeactivated() override { PlayAt(UiSoundTriggerType::OnDeactivated); }
    void OnDestroyed() override { PlayAt(UiSoundTriggerType::OnDestroyed); }
    void PlayAt(UiSoundTriggerType moment);

    UiType uiType = UiType::Custom;
    std::string presetId = UiSoundSettings::DefaultPresetId;
    UiSoundTriggerType trigger = UiSoundTriggerType::OnClick;
    std::string soundType;
    std::string sound;
    std::string customSoundKey;
    Platform::HapticType vibrationType = Platform::HapticType::None;
    std::shared_ptr<AudioClip> clip;
    Ref<Button> button;

    AUTHORED_FIELDS(UiSoundPlayer, Behaviour, uiType, presetId, trigger, soundType, sound, customSoundKey,
                    vibrationType, clip);
};

}  // namespace Modules::UiKit
