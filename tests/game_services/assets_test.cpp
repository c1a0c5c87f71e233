/*
 * Checks how assets are loaded and how long they stay in memory. The queue test requests several
 * links in a row and compares who hears back, in what order and with what load state. The other
 * two tests go through the asset services of ServicesHub and tell apart what callers share, what
 * each gets as a copy, and what vanishes with its last holder.
 */
#include "app/register_types.h"
#include "engine/render/sprite.h"
#include "game_services/assets/asset_loading_queue.h"
#include "game_services/assets/asset_services.h"
#include "game_services/services_hub.h"
#include "puzzle/pipes/liquid_type.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

using General::AssetLink;

class AssetLoadingQueueTest : public EngineTest {
protected:
    AssetLoadingQueueTest() { App::RegisterAllTypes(Types()); }

    void Request(AssetLink& link, const std::string& name) {
        // The link is captured by reference because its load state is read when the callback runs,
        // not when the request is made. A link must therefore outlive its answer, as the members
        // of this fixture do.
        AssetLoadingQueue::RequestAsset(link, {this, [this, &link, name] {
                                                   heard.push_back(name);
                                                   loadedWhenHeard.push_back(link.IsLoaded());
                                               }});
    }

    AssetLink menu{"Assets/Resources/Data/Menu/Data_Menu.json"};
    AssetLink gui{"Assets/Resources/Data/Gui/Data_Gui.json"};
    AssetLink nowhere{"Assets/Elsewhere/Nothing.json"};  ///< Neither a resource nor a streaming asset.
    AssetLink camera{"Assets/Resources/Data/Camera/Data_Camera.json"};
    std::vector<std::string> heard;
    std::vector<bool> loadedWhenHeard;
};

TEST_F(AssetLoadingQueueTest, LinksLoadOneAfterAnotherAndEveryRequesterHearsBack) {
    Request(menu, "menu");
    Request(menu, "menu again");
    Request(nowhere, "nowhere");
    Request(gui, "gui");
    Request(camera, "camera");
    gui.Load();  // Elsewhere, while it waits its turn.
    EXPECT_TRUE(heard.empty());

    // When "nowhere" has failed, the queue first moves on: it finds gui loaded already, answers it
    // and goes on to camera. Only then do the requesters of "nowhere" hear, so gui overtakes it
    // although it was requested later.
    RunFrames(10);
    // Each link's requesters hear after the next link has started, or been found loaded already.
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "menu again", "gui", "nowhere", "camera"}));
    // A link that cannot be loaded still answers, so a callback is no proof of success and the
    // requester has to ask IsLoaded.
    EXPECT_EQ(loadedWhenHeard, (std::vector<bool>{true, true, true, false, true}));

    Request(camera, "camera loaded");
    EXPECT_EQ(heard.back(), "camera loaded") << "a loaded link answers at once";
}

TEST_F(AssetLoadingQueueTest, EffectsAndSkinsAreLoadedOnceByTheirNamesAndPetsComeAsCopies) {
    using Drennick::Pipes::LiquidType;
    const Ref<IAssetServices> assets = ServicesHub::Instance()->AssetServices();
    const Ref<VFXAssetService> effects = assets->VFXService();

    const Ref<SceneObject> water = effects->LoadWaterEffect(LiquidType::Water, ConnectorEffectType::Hose);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->Name(), "VFX_Hose_Water");
    // This is the very same object, not an equal one, so whatever one caller changes on it the
    // next caller sees.
    EXPECT_EQ(effects->LoadWaterEffect(LiquidType::Water, ConnectorEffectType::Hose), water);
    // A liquid of None yields null, while a real liquid with a connector type of None throws.
    EXPECT_FALSE(effects->LoadWaterEffect(LiquidType::None, ConnectorEffectType::Hose));
    EXPECT_FALSE(effects->LoadLiquidIcon(LiquidType::None));
    EXPECT_THROW(effects->LoadWaterEffect(LiquidType::Water, ConnectorEffectType::None), KeyNotFoundError);

    const Ref<Transform> parent = Spawn("{}")->GetTransform();
    const Ref<SceneObject> first = assets->PetSkinAssetService()->InstantiateSkin(PetType::Parrot, parent);
    const Ref<SceneObject> second = assets->PetSkinAssetService()->InstantiateSkin(PetType::Parrot, parent);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform()->Parent(), parent);
    EXPECT_FALSE(assets->PetSkinAssetService()->InstantiateSkin(static_cast<PetType>(99), parent));  // no such pet
}

// Every skin has two pictures and a long session offers and wins many skins: the store must not keep them all.
TEST_F(AssetLoadingQueueTest, SkinPicturesLiveOnlyAsLongAsTheyAreHeld) {
    const Ref<ShopAssetService> shop = ServicesHub::Instance()->AssetServices()->Shop();
    const std::pair<std::string, std::function<std::shared_ptr<Sprite>()>> loads[] = {
        {"icon", [&] { return shop->LoadSkin(InventoryItemType::Pet, "Bat"); }},
        {"silhouette", [&] { return shop->LoadUnknownSkin(InventoryItemType::Pet, "Bat"); }},
        {"item's icon", [&] { return shop->LoadIcon(InventoryItem(InventoryItemType::Pet, PetType::Bat)); }},
    };
    for (const auto& [name, load] : loads) {
        std::shared_ptr<Sprite> shown = load();
        ASSERT_TRUE(shown && shown->texture) << name;
        // Sprite and texture are watched separately, for a store that kept just the texture would
        // pass a check of the sprite alone. The weak pointers leave shown as the only owner in
        // this test.
        const std::weak_ptr<Sprite> sprite = shown;
        const std::weak_ptr<Texture> texture = shown->texture;
        shown.reset();
        EXPECT_TRUE(sprite.expired() && texture.expired()) << name << " is kept by nobody once let go";
        // The first copy is gone by now, so an expired entry must not be handed out in place of a
        // new load.
        EXPECT_TRUE(load()) << name << " loads again";
    }
}

}  // namespace
}  // namespace Kestro::Services
