#pragma once

#include "framework/persistence/custom_player_prefs.h"

namespace Kestro::Gui::RouletteUtil {

/// Fills `mask` with the whole hours, the minutes and the seconds; zeros for a span that has run out.
inline std::string ToTotalHHMMSS(TimeSpan timeSpan, std::string_view mask = "{0:02}:{1:02}:{2:02}") {
    const TimeSpan left = std::max(timeSpan, TimeSpan{});
    return fmt::format(fmt::runtime(mask), left.ticks / TimeSpan::ticksPerHour, left.Minutes(), left.Seconds());
}

inline void SetObjectActive(const Ref<SceneObject>& object, bool active) {
    if (object->ActiveSelf() != active) object->SetActive(active);
}

/// Empty for an absent key, and for damaged text, which is logged.
template <class T>
std::vector<T> ReadStoredList(const std::string& key) {
    const std::string text = Modules::General::CustomPlayerPrefs::GetString(key);
    if (text.empty()) return {};
    try {
        return Modules::General::StoredJson::Read<std::vector<T>>(text);
    } catch (const Error& error) {
        Log::Error(fmt::format("[Roulette] Cannot read {}: {}", key, error.what()));
        return {};
    }
}

}  // namespace Kestro::Gui::RouletteUtil
