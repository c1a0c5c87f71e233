#pragma once

#include "game_services/assets/asset_link_wrapper.h"
#include "game_services/themes/theme_type.h"

namespace Engine {
class Material;
class Sprite;
class Texture;
}  // namespace Engine

namespace Kestro::Services {

/// The materials and colours of one theme.
class ThemeInfo : public Asset {
public:
    std::shared_ptr<Material> backMaterial;
    std::shared_ptr<Material> bricksMaterial;
    std::shared_ptr<Material> bathroomMaterial;
    std::shared_ptr<Texture> bathroomTexture;
    std::shared_ptr<Texture> specialTexture;
    Color hoseColor;
    Color hoseSecondColor;
    Color hoseOutlineColor;
    Color hoseShadowColor;
    std::shared_ptr<Material> connectorsMaterial;
    std::shared_ptr<Material> floorMaterial;
    Color pipeShadowColor;
    std::shared_ptr<Material> metaFloorMaterial;
    std::shared_ptr<Material> metaBackMaterial;
    Color sandLevelWallColor;
    Color liquidBackColor;

    AUTHORED_FIELDS(ThemeInfo, Asset, backMaterial, bricksMaterial, bathroomMaterial, bathroomTexture, specialTexture,
                    hoseColor, hoseSecondColor, hoseOutlineColor, hoseShadowColor, connectorsMaterial, floorMaterial,
                    pipeShadowColor, metaFloorMaterial, metaBackMaterial, sandLevelWallColor, liquidBackColor);
};

/// All themes, each loaded only while it is needed, and the order in which they become the player's.
class ThemesData : public Asset {
public:
    /// `None` when the unlock order is empty.
    ThemeType GetCurrentThemeType() const { return ThemeAhead(0); }
    ThemeType GetNextThemeType() const { return ThemeAhead(1); }
    std::shared_ptr<ThemeInfo> GetCurrentThemeInfo() { return GetThemeInfoByType(GetCurrentThemeType()); }
    /// These log a theme that has none, and give null.
    std::shared_ptr<ThemeInfo> GetThemeInfoByType(ThemeType type);
    std::shared_ptr<Sprite> GetThemeIcon(ThemeType type) const;
    bool TryUnloadThemeInfo(ThemeType type);

private:
    ThemeType ThemeAhead(int steps) const;

    OrderedMap<ThemeType, AssetLinkWrapper> themeInfos;
    std::vector<ThemeType> themesUnlockOrder;
    OrderedMap<ThemeType, std::string> themeImages;

    AUTHORED_FIELDS(ThemesData, Asset, themeInfos, themesUnlockOrder, themeImages);
};

}  // namespace Kestro::Services
