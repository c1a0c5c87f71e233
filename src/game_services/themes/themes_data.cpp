/*
 * Finds a theme's data, icon or place in the unlock order, loading assets on request and reporting
 * a missing entry by null or false.
 */
#include "game_services/themes/themes_data.h"

#include "engine/render/sprite.h"
#include "game_services/services_hub.h"

namespace Kestro::Services {

ThemeType ThemesData::ThemeAhead(int steps) const {
    if (themesUnlockOrder.empty()) return ThemeType::None;
    // The sum is made in 64 bits so that adding the steps can't overflow an `int`.
    const std::int64_t index = std::int64_t{ServicesHub::Instance()->PlayerDataService()->CurrentTheme()} + steps;
    const std::int64_t count = std::ssize(themesUnlockOrder);
    // Wraps round in both directions. With five themes, index 5 gives 0 and index -1 gives 4; the
    // added `count` is needed because `%` keeps the minus sign.
    return themesUnlockOrder[static_cast<std::size_t>((index % count + count) % count)];
}

std::shared_ptr<ThemeInfo> ThemesData::GetThemeInfoByType(ThemeType type) {
    if (AssetLinkWrapper* wrapper = themeInfos.Find(type)) return wrapper->link.GetAsset<ThemeInfo>();
    Log::Error("No theme asset found: " + EnumName(type));
    return nullptr;
}

std::shared_ptr<Sprite> ThemesData::GetThemeIcon(ThemeType type) const {
    if (const std::string* path = themeImages.Find(type)) return Assets().Load<Sprite>(*path);
    Log::Info("<color=red>No theme icon found: </color>" + EnumName(type));
    return nullptr;
}

bool ThemesData::TryUnloadThemeInfo(ThemeType type) {
    AssetLinkWrapper* wrapper = themeInfos.Find(type);
    if (wrapper) wrapper->link.Unload();
    // True means that the theme has an entry, not that its asset was loaded.
    return wrapper != nullptr;
}

}  // namespace Kestro::Services
