#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/singletons/scriptable_singleton.h"
#include "platform/haptics.h"

namespace Modules::UiKit {

/// A one-off sound of a screen.
struct SoundSettings {
    /// Registers the clip under the key if that is new. Silent without a key or a sound manager.
    void Play() const;

    std::string soundKey;
    std::shared_ptr<AudioClip> soundClip;

    AUTHORED_RECORD(SoundSettings, soundKey, soundClip);
};

/// The names from which UI sounds are picked, by category.
struct UiSoundTypes {
    static const OrderedMap<std::string, std::vector<std::string>>& SoundTypes();
    static std::vector<std::string> GetSoundTypes();
    /// Empty for an unknown category.
    static std::vector<std::string> GetSoundsList(const std::string& soundType) {
        return SoundTypes().GetOr(soundType);
    }
};

/// What each kind of control sounds and feels like.
class UiSoundSettings : public General::ScriptableSingleton<UiSoundSettings> {
public:
    static constexpr const char* DefaultPresetId = "DefaultButton";

    /// A sound, by the sound manager's own key or else as a clip, and a haptic.
    struct TapticPreset {
        void Play() const;
        std::vector<std::string> GetSoundsList() const { return UiSoundTypes::GetSoundsList(soundType); }

        std::string soundType;
        std::string sound;
        std::string customSoundKey;
        Platform::HapticType vibrationType = Platform::HapticType::None;
        std::shared_ptr<AudioClip> clip;

        AUTHORED_RECORD(TapticPreset, soundType, sound, customSoundKey, vibrationType, clip);
    };

    /// A missing asset or preset is an error; a missing sound manager only silences it.
    static void PlayTapticPreset(const std::string& id);
    static std::vector<std::string> GetTapticPresetsKey();

private:
    OrderedMap<std::string, TapticPreset> tapticPresets;

    AUTHORED_FIELDS(UiSoundSettings, Asset, tapticPresets);
};

/// Clips, found by name.
class UiSoundStorage : public Asset {
public:
    /// Unset until somebody assigns it.
    static std::shared_ptr<UiSoundStorage>& Instance() { return Slot<std::shared_ptr<UiSoundStorage>>(); }

    std::shared_ptr<AudioClip> GetSound(const std::string& audioClipName) const;

private:
    std::vector<std::shared_ptr<AudioClip>> audioClips;

    AUTHORED_FIELDS(UiSoundStorage, Asset, audioClips);
};

}  // namespace Modules::UiKit
