/*
 * Pairs each data type with the path of its asset. A public accessor hands its path to the private
 * template Get, which adds the identity of T and calls the untyped Get; that one looks in loaded
 * and goes to the asset loader on a miss, and the template casts the result back to T. The map is
 * keyed by type and not by path, so two accessors must not share a type: the second would receive
 * the asset of whichever was asked first.
 */
#pragma once

#include "game_services/forward.h"

namespace Kestro::Services {

class CameraData;
class GuiData;
class HoseData;
class LocalizationData;
class MenuData;
class ThemesData;

/// The way to every data asset. Each is loaded on first use and kept; a missing one gives null.
class DataHub : public Asset {
public:
    // Once a load has succeeded, all callers share the same hub. After a null result the next call
    // tries again.
    static std::shared_ptr<DataHub> Instance();

    // These are templates only so that an asset's header is needed where it is asked for, and not here.
    // clang-format off
    template <class T = CameraData> std::shared_ptr<T> Camera() { return Get<T>(camera); }
    // Callers leave T to its default. Naming another T would give the same path a second entry in
    // loaded, because the key is the type.
    template <class T = Drennick::Pipes::DungeonData> std::shared_ptr<T> DungeonData() { return Get<T>(dungeon); }
    template <class T = Drennick::DestroyableObjectData> std::shared_ptr<T> DestroyableObject() { return Get<T>(destroyableObject); }
    template <class T = ::PipesData> std::shared_ptr<T> PipesData() { return Get<T>(pipes); }
    template <class T = Drennick::LiquidData> std::shared_ptr<T> LiquidData() { return Get<T>(liquids); }
    template <class T = Drennick::Pipes::LevelsData> std::shared_ptr<T> Levels() { return Get<T>(levels); }
    template <class T = Drennick::SandLevelsData> std::shared_ptr<T> SandLevelsData() { return Get<T>(sandLevels); }
    // The type is qualified because inside this class the plain name ThemesData means the method.
    // The same holds for the other accessors named after their type.
    template <class T = Services::ThemesData> std::shared_ptr<T> ThemesData() { return Get<T>(themes); }
    template <class T = Services::HoseData> std::shared_ptr<T> HoseData() { return Get<T>(hose); }
    template <class T = ::CharactersData> std::shared_ptr<T> Characters() { return Get<T>(characters); }
    template <class T = Drennick::Data::Shop::ShopData> std::shared_ptr<T> Shop() { return Get<T>(shop); }
    template <class T = Drennick::ConnectorsData> std::shared_ptr<T> Connectors() { return Get<T>(connectors); }
    template <class T = Modules::Advertising::IInGameAdvertisingAbTestData> std::shared_ptr<T> AdvertisingData() { return Get<T>(advertising); }
    template <class T = General::IAbTestRewardSettingsData> std::shared_ptr<T> RewardedVideoData() { return Get<T>(rewardedVideo); }
    template <class T = GuiData> std::shared_ptr<T> Gui() { return Get<T>(gui); }
    template <class T = Drennick::Data::Chests::ChestsData> std::shared_ptr<T> Chests() { return Get<T>(chests); }
    template <class T = Drennick::Data::MetaShop::MetaShopData> std::shared_ptr<T> MetaShop() { return Get<T>(metaShop); }
    template <class T = Drennick::Data::Roulette::RouletteData> std::shared_ptr<T> Roulette() { return Get<T>(roulette); }
    template <class T = Drennick::Data::PowerMeter::PowerMeterData> std::shared_ptr<T> PowerMeter() { return Get<T>(powerMeter); }
    template <class T = ::PetsData> std::shared_ptr<T> Pets() { return Get<T>(pets); }
    template <class T = Kestro::Gui::MetaActionsDataConfig> std::shared_ptr<T> MetaActions() { return Get<T>(metaActions); }
    template <class T = MenuData> std::shared_ptr<T> Menu() { return Get<T>(menu); }
    template <class T = LocalizationData> std::shared_ptr<T> Localization() { return Get<T>(localization); }
    template <class T = Modules::UiKit::Builder::BuilderCommonData> std::shared_ptr<T> Builder() { return Get<T>(builder); }
    // clang-format on

private:
    template <class T>
    std::shared_ptr<T> Get(const std::string& path) {
        // Both typeid and the cast need T to be a complete type, which is why the caller must
        // include its header. The cast gives null for a missing asset and also for one that is not
        // a T, so callers cannot tell the two apart.
        return std::dynamic_pointer_cast<T>(Get(path, typeid(T), Engine::Detail::Accepts<T>));
    }
    // Free of T, so the lookup and the load are written once, outside the header. Here type serves
    // twice, as the key in loaded and as the type asked of the loader.
    std::shared_ptr<Asset> Get(const std::string& path, const std::type_info& type, Reader::Accepts accepts);

    // A path is used only when its accessor has to load, so changing one after a successful load
    // has no effect on the asset already kept.
    std::string camera = "Data/Camera/Data_Camera";
    std::string dungeon = "Data/Dungeon/Data_Dungeon";
    std::string destroyableObject = "Data/DestroyableObject/Data_DestroyableObject";
    std::string pipes = "Data/Pipes/Data_Pipes";
    std::string liquids = "Data/Pipes/Data_Liquids";
    std::string levels = "Data/Levels/Data_Levels";
    std::string sandLevels = "Data/Levels/Data_Sand_Levels";
    std::string themes = "Data/Themes/Data_Themes";
    std::string hose = "Data/Hose/Data_Hose";
    std::string characters = "Data/Characters/Data_Characters";
    std::string shop = "Data/Shop/Data_Shop";
    std::string connectors = "Data/Connectors/Data_Connectors";
    std::string advertising = "Data/Advertising/Data_Advertising";
    std::string rewardedVideo = "Data/RewardedVideo/Data_RewardedVideo";
    std::string gui = "Data/Gui/Data_Gui";
    std::string chests = "Data/Chests/Data_Chests";
    std::string metaShop = "Data/MetaShop/Data_MetaShop";
    std::string roulette = "Data/Roulette/Data_Roulette";
    std::string powerMeter = "Data/PowerMeter/Data_PowerMeter";
    std::string pets = "Data/Pets/Data_Pets";
    std::string metaActions = "Data/MetaActions/Data_MetaActions";
    std::string menu = "Data/Menu/Data_Menu";
    std::string localization = "Data/Localization/Data_Localization";
    std::string builder = "Data/Builder/Data_Builder";

    // Holds a strong reference to each loaded asset, so an asset lives at least as long as the hub
    // does. An entry may be null after a load that found nothing.
    std::unordered_map<std::type_index, std::shared_ptr<Asset>> loaded;

    // The paths are listed here and loaded is not, since it is filled at run time. A new path has
    // to be added to the list as well as declared above.
    AUTHORED_FIELDS(DataHub, Asset, camera, dungeon, destroyableObject, pipes, liquids, levels, sandLevels, themes,
                    hose, characters, shop, connectors, advertising, rewardedVideo, gui, chests, metaShop, roulette,
                    powerMeter, pets, metaActions, menu, localization, builder);
};

}  // namespace Kestro::Services
