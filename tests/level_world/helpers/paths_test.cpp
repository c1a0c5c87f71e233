/*
 * Compares built resource paths with full literal strings from one table, then tests the trophy
 * level range at both ends.
 */
#include <gtest/gtest.h>

#include "level_world/helpers/paths.h"

namespace Drennick::Paths {
namespace {

using Kestro::Services::TrophyType;

TEST(Paths, AreJoinedFromTheirPartsAndTheValuesNames) {
    // Trophy levels 1, 2 and 3 end a path in Bronze, Silver and Gold. A trophy value without a
    // name is written as its number, so 7 at level 2 gives Awards_7_Silver, and an empty lobby
    // item leaves off the last underscore as well as the name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Screens::Get(ScreenType::Result_bonus), "Templates/Gui/Screens/Gui_Screens_Result_bonus"},
        {Screens::GetScreenLocalPrefix(ScreenType::Menu), "Templates/Gui/Screens/Menu/Gui_Screens_Menu_"},
        {SkinPaths::GetPlumberSkin(Kestro::Services::PlumberSkinType::Ninja),
         "Templates/Gui/Rewards/Plumbers/Gui_Plumber_Ninja"},
        {SkinPaths::GetConnectorSkin(Kestro::Services::ConnectorType::Frog),
         "Templates/Gui/Rewards/Connectors/Gui_Connector_Frog"},
        {SkinPaths::GetPetSkin(Kestro::Services::PetType::Owl), "Templates/Gui/Rewards/Pets/Gui_Pet_Owl"},
        {Trophies::GetObjectPath(TrophyType::Boss_Phone, 3), "Templates/Awards/Awards_Boss_Phone_Gold"},
        {Trophies::GetIconPath(TrophyType::Bonus_Kitchen, 1), "Textures/Trophy/Trophy_Bonus_Kitchen_Bronze"},
        {Trophies::GetObjectPath(static_cast<TrophyType>(7), 2), "Templates/Awards/Awards_7_Silver"},
        {Vfx::GetLobbyItemSpawn(""), "Templates/VFX/Lobby/VFX_Lobby_Item_Spawn"},
        {Vfx::GetLobbyItemSpawn("sofa"), "Templates/VFX/Lobby/VFX_Lobby_Item_Spawn_sofa"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
    EXPECT_EQ(Trophies::GetMaxLevel(), 3);
    // 0 and 4 lie just outside the range 1 to 3.
    for (const int level : {0, 4})
        EXPECT_THROW(Trophies::GetObjectPath(TrophyType::Boss_Safe, level), KeyNotFoundError) << level;
}

}  // namespace
}  // namespace Drennick::Paths
