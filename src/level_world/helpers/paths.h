/*
 * Builds the paths of templates and textures, mostly by joining a fixed root with the EnumName of
 * a screen, skin or trophy. Renaming an enum value, even in case only, therefore changes the path
 * that is asked for, and the asset must be renamed with it. Nothing here checks that an asset
 * exists.
 */
#pragma once

#include "game_services/meta/trophy_type.h"
#include "game_services/skins/skin_types.h"

/// The naming schemes of what is loaded by path.
namespace Drennick::Paths {

// clang-format off
enum class ScreenType {
    None, Menu, Grinding, ShootingGallery, Result, Result_bonus, Shop, Chests, NewTrophy, SingleChest,
    ShootingGalleryMinigun, FunFair, MetaShop, Roulette, PowerMeter
};
// clang-format on
ENUM_NAMES(ScreenType, None, Menu, Grinding, ShootingGallery, Result, Result_bonus, Shop, Chests, NewTrophy,
           SingleChest, ShootingGalleryMinigun, FunFair, MetaShop, Roulette, PowerMeter);

class Screens {
public:
    static constexpr const char* FadePanel = "Templates/Gui/Common/Gui_Common_FadePanel";
    static constexpr const char* RewardTicketsPanel = "Templates/Gui/Common/Gui_Common_RewardTicketsPanel";

    // Shop gives `Templates/Gui/Screens/Gui_Screens_Shop`.
    static std::string Get(ScreenType screenType) { return ScreenTemplatesPrefix + EnumName(screenType); }
    /// How the paths of the screen's own parts begin.
    static std::string GetScreenLocalPrefix(ScreenType screenType) {
        // The name serves twice, as folder and in the prefix: Shop gives
        // `Templates/Gui/Screens/Shop/Gui_Screens_Shop_`, which still lacks the part's own name.
        return fmt::format("{0}{1}/Gui_Screens_{1}_", Root, EnumName(screenType));
    }

private:
    static constexpr const char* Root = "Templates/Gui/Screens/";
    // Repeats `Root`, so the two must change together.
    static constexpr const char* ScreenTemplatesPrefix = "Templates/Gui/Screens/Gui_Screens_";
};

/// The skins' previews on reward screens.
class SkinPaths {
public:
    static std::string GetPlumberSkin(Kestro::Services::PlumberSkinType type) { return Of("Plumber", EnumName(type)); }
    static std::string GetConnectorSkin(Kestro::Services::ConnectorType type) {
        return Of("Connector", EnumName(type));
    }
    static std::string GetPetSkin(Kestro::Services::PetType type) { return Of("Pet", EnumName(type)); }

private:
    static constexpr const char* RewardsRoot = "Gui/Rewards/";

    static std::string Of(const char* kind, const std::string& skin) {
        // The folder is the kind with an s added, so Pet gives
        // `Templates/Gui/Rewards/Pets/Gui_Pet_` and then the skin's name.
        return fmt::format("Templates/{0}{1}s/Gui_{1}_{2}", RewardsRoot, kind, skin);
    }
};

/// A trophy's level runs from 1 to `GetMaxLevel()`; any other is a `KeyNotFoundError`.
class Trophies {
public:
    static std::string GetObjectPath(Kestro::Services::TrophyType trophyType, int getLevelTrophyNow) {
        return Root + NameOf(trophyType, getLevelTrophyNow);
    }
    static std::string GetIconPath(Kestro::Services::TrophyType trophyType, int getLevelTrophyNow) {
        return "Textures/Trophy/Trophy_" + NameOf(trophyType, getLevelTrophyNow);
    }
    static int GetMaxLevel() { return static_cast<int>(TrophyLevels.size()); }

private:
    static constexpr const char* Root = "Templates/Awards/Awards_";
    // Listed in order of level: the first is level 1, and a further entry raises GetMaxLevel by
    // itself.
    static constexpr std::array<const char*, 3> TrophyLevels{"Bronze", "Silver", "Gold"};

    static std::string NameOf(Kestro::Services::TrophyType trophyType, int level) {
        // Guards the index below: levels 0 and 4 throw, while 2 reads entry 1, Silver.
        if (level < 1 || level > GetMaxLevel())
            throw KeyNotFoundError(fmt::format("There is no trophy level {}", level));
        return EnumName(trophyType) + "_" + TrophyLevels[level - 1];
    }
};

class Vfx {
public:
    static constexpr const char* FolderRoot = "Templates/VFX/";
    static constexpr const char* LobbyRoot = "Templates/VFX/Lobby/";
    static constexpr const char* LobbyNewTrophySpawn = "Templates/VFX/Lobby/VFX_Lobby_NewTrophy_spawn";

    static std::string GetLobbyItemSpawn(const std::string& itemId) {
        // The underscore comes only with an id: `lamp` ends the path in `Item_Spawn_lamp`, an
        // empty id in `Item_Spawn`.
        return fmt::format("{}VFX_Lobby_Item_Spawn{}{}", LobbyRoot, itemId.empty() ? "" : "_", itemId);
    }
};

/// Tells an editor that a text field holds the path of an asset of some type.
class ResourcesPathAttribute {
public:
    explicit ResourcesPathAttribute(std::type_index propertyType, bool isTemplate = true)
        : propertyType(propertyType), isTemplate(isTemplate) {}

    std::type_index PropertyType() const { return propertyType; }
    bool IsTemplate() const { return isTemplate; }

private:
    // A type_index, unlike a type_info, can be copied and assigned, so the attribute can hold it
    // by value.
    std::type_index propertyType;
    bool isTemplate;
};

}  // namespace Drennick::Paths
