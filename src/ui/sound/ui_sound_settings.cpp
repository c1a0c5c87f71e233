/*
 * Turns the authored sound choices into calls on the sound manager and the haptics. A preset is
 * found by id in the settings asset and then plays itself; a caller can also fill in a
 * TapticPreset and play it without any lookup. The category table is fixed in code and supplies
 * names only, while clips come from the authored data. Playing depends on the services present at
 * that moment, which are fetched anew for each call.
 */
#include "ui/sound/ui_sound_settings.h"

#include "framework/contracts/device_services.h"
#include "framework/contracts/sound.h"
#include "framework/services.h"

namespace Modules::UiKit {

using General::Services;

namespace {

constexpr const char* missingAsset = "UiSoundSettings asset is missing";

// Returns the keys in the map's own iteration order.
template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

void SoundSettings::Play() const {
    const Ref<General::ISoundManager> sounds = Services::SoundManager();
    if (sounds && !soundKey.empty()) sounds->AddSoundAndPlay(soundKey, soundClip);
}

const OrderedMap<std::string, std::vector<std::string>>& UiSoundTypes::SoundTypes() {
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid. "Buy", for example, yields Buy01, Buy02 and Buy03.
    static const OrderedMap<std::string, std::vector<std::string>> types{
        {"Achievement",
         {"Achievement01", "Achievement02", "Achievement03", "Achievement04", "Achievement05", "Achievement06"}},
        {"Buy", {"Buy01", "Buy02", "Buy03"}},
        {"ChestOpen", {"Unlocked", "ChestOpen01", "ChestOpen02"}},
        {"Click",
         {"Click", "Click01", "Click02", "Click03", "Click04Switch", "Click05Digital", "Click06No", "Click06Yes",
          "Click07", "Click08", "Click09No", "Click09Yes", "Click10", "Click11"}},
        {"Coins", {"Money", "Coins01", "Coins02"}},
        {"Counter", std::vector<std::string>{"CounterLoop", "CounterOneShot"}},
        {"Gems", {"Gems01", "Gems02", "Gems03", "Gems04", "Gold"}},
        {"Lose", {"Lose01", "Lose02", "Lose03", "Lose04", "Lose05", "Lose06"}},
        {"Win",
         {"WinBells01", "PopupLevelCompleted", "TotalLevelCompleted", "WinBells02", "WinBells03", "WinBells04",
          "WinBells05", "WinSmall01", "WinSmall02", "WinSmall03"}},
        {"Shining", {"ShiningDown", "ShiningExplosion", "ShiningLoop", "ShiningUp"}},
        {"Star", {"Star01", "Star02", "Star03"}},
        {"Popup",
         {"Whoosh01Close", "Whoosh01Open", "Whoosh02LongClose", "Whoosh02LongOpen", "Whoosh03ShortClose",
          "Whoosh03ShortOpen"}}};
    return types;
}

std::vector<std::string> UiSoundTypes::GetSoundTypes() {
    return KeysOf(SoundTypes());
}

void UiSoundSettings::TapticPreset::Play() const {
    const Ref<General::ISoundManager> sounds = Services::SoundManager();
    // The custom key wins: when it is set, the sound name and the clip are ignored.
    if (sounds && !customSoundKey.empty()) {
        sounds->Play(customSoundKey);
    } else if (sounds && !sound.empty()) {
        // Registers the clip before playing, and only under a name that the manager doesn't have
        // yet; a sound already known by that name is played instead of this clip.
        if (clip && !sounds->ContainsSound(sound)) sounds->AddSound(sound, clip);
        sounds->Play(sound);
    }
    const Ref<General::IStatisticsManager> statistics = Services::StatisticsManager();
    // Independent of the sound above, so a preset with no sound can still vibrate. Without a
    // statistics manager there is no vibration.
    if (statistics && statistics->IsVibrationEnabled()) Platform::Haptics::Get().Play(vibrationType);
}

void UiSoundSettings::PlayTapticPreset(const std::string& id) {
    // Checked before the sound manager, so a missing asset is reported even where nothing could be
    // heard.
    if (!DoesInstanceExist()) throw Error(missingAsset);
    // Leaves before the lookup, so the preset's haptic is skipped too and an unknown id raises no
    // error.
    if (!Services::SoundManager()) return;
    const auto& presets = Instance()->tapticPresets;
    if (presets.Contains(id)) return presets.At(id).Play();
    // A missing default preset is reported with the missing-asset message; any other id is named
    // in the error.
    throw Error(id == DefaultPresetId ? missingAsset : "Key " + id + " doesn't exists in UiSoundSettings");
}

std::vector<std::string> UiSoundSettings::GetTapticPresetsKey() {
    // Without the asset the list still offers the default id.
    return DoesInstanceExist() ? KeysOf(Instance()->tapticPresets) : std::vector<std::string>{DefaultPresetId};
}

std::shared_ptr<AudioClip> UiSoundStorage::GetSound(const std::string& audioClipName) const {
    // Skips empty entries. Of several clips with the same name the first wins, and no match gives
    // null.
    const auto found =
        std::ranges::find_if(audioClips, [&](const auto& clip) { return clip && clip->AssetName() == audioClipName; });
    return found == audioClips.end() ? nullptr : *found;
}

}  // namespace Modules::UiKit
