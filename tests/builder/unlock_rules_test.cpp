/*
 * Checks the builder's unlock rules and the data they rest on. The tests of items and locations
 * work through an unlock service of their own and then read the outcome back from it or from the
 * saved preferences, where the marks lie under keys built from ids. Others hold the town's data
 * against the rules the code relies on, and against the town template, so a change to one without
 * the other fails here.
 */
#include "builder/data/builder_data.h"
#include "builder/items/item_group.h"
#include "builder/scene/builder_controller.h"
#include "builder/scene/location_controller.h"
#include "builder/service/builder_unlock_service.h"
#include "builder_test_fixture.h"
#include "framework/persistence/custom_player_prefs.h"

namespace Modules::UiKit::Builder {
namespace {

using General::CustomPlayerPrefs;

class UnlockRulesTest : public BuilderTest {
protected:
    BuilderUnlockService unlocks;
    const BuilderData& data = *BuilderData::Instance();
};

TEST_F(UnlockRulesTest, AFreshPlayerBuildsTheFirstItemAndHasOnlyTheHomeQuarterOpen) {
    EXPECT_EQ(unlocks.FindNextItemDataToUnlock()->id, data.ItemsUnlockOrder().front().id);
    // Exactly one location may be open at the start, so a second one opened by default would fail
    // here.
    for (const std::string& id : data.LocationIds()) {
        EXPECT_EQ(unlocks.IsLocationUnlocked(id), id == data.LocationIdsUnlockedByDefault().front()) << id;
    }
}

// Needs a first item with at least two variants, since at(1) throws on a shorter list.
TEST_F(UnlockRulesTest, AnyChosenVariantCompletesAnItemAndTheFirstListedOneIsShown) {
    const ItemData& first = data.ItemsUnlockOrder().at(0);
    unlocks.UnlockItem(first.id, first.variants.at(1).variantId, "free", 0);
    EXPECT_EQ(unlocks.GetUnlockedVariantId(first.id), first.variants.at(1).variantId);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("builder_item_unlocked_" + first.id + "_" + first.variants.at(1).variantId), 1);
    EXPECT_EQ(unlocks.FindNextItemDataToUnlock()->id, data.ItemsUnlockOrder().at(1).id);

    // Both variants are now marked, and the one listed earlier in the data wins, although it was
    // unlocked later.
    unlocks.UnlockItem(first.id, first.variants.at(0).variantId, "free", 0);
    EXPECT_EQ(unlocks.GetUnlockedVariantId(first.id), first.variants.at(0).variantId);
}

TEST_F(UnlockRulesTest, AQueueMarkCountsWhateverItHoldsAndOpeningALocationClearsIt) {
    const std::string garden = "Garden";
    // The value 0 shows that the presence of the key is what counts, not the number under it.
    CustomPlayerPrefs::SetInt("builder_location_queued_" + garden, 0);
    EXPECT_TRUE(unlocks.IsLocationQueued(garden));
    unlocks.UnlockLocation(garden);
    EXPECT_TRUE(unlocks.IsLocationUnlocked(garden));
    EXPECT_FALSE(unlocks.IsLocationQueued(garden));
    EXPECT_FALSE(unlocks.IsLocationUnlocked("Nowhere"));
}

TEST_F(UnlockRulesTest, TheTownsDataHoldsWhatTheCodeAssumes) {
    EXPECT_TRUE(BuilderData::CheckItemsOrderDuplicates(data.ItemsUnlockOrder()));
    // The count is fixed, so adding or removing an item means changing it here too.
    EXPECT_EQ(data.ItemsUnlockOrder().size(), 12u);
    for (const ItemData& item : data.ItemsUnlockOrder()) {
        EXPECT_TRUE(ItemData::ValidateVariants(item.variants)) << item.id;
        // A reveal has no close button, so every item must be buildable without a video.
        EXPECT_EQ(item.variants.front().unlockType, ItemUnlockType::Hammers) << item.id;
    }
    EXPECT_THROW(data.GetItemData("nothing"), InvalidOperationError);
}

TEST_F(UnlockRulesTest, EveryItemStandsInTheTownOnceWithTheVariantsOfItsData) {
    // The town is put under an inactive parent, so that its contents can be examined without the
    // town being active.
    const Ref<SceneObject> shelf = Spawn(R"({"active": false})");
    const Ref<BuilderController> town =
        Instantiate(Assets().LoadTemplate<BuilderController>("Templates/Builder/Town"), shelf->GetTransform());
    std::vector<std::string> ids;
    for (const Ref<ItemGroup>& group : town->GetComponentsInChildren<ItemGroup>(true)) {
        ids.push_back(group->ItemId());
        std::vector<std::string> variants;
        for (const ItemGroupVariant& variant : group->Variants()) variants.push_back(variant.variantId);
        std::vector<std::string> expected;
        for (const ItemVariant& variant : data.GetItemData(group->ItemId()).variants)
            expected.push_back(variant.variantId);
        // Variants are compared unsorted, so their order in the template must match the data as
        // well.
        EXPECT_EQ(variants, expected) << group->ItemId();
    }
    // Sorting lets the items stand in any order, while an item placed twice or left out still
    // makes the lists differ.
    std::ranges::sort(ids);
    std::vector<std::string> expected = data.GetAllItemIds();
    std::ranges::sort(expected);
    EXPECT_EQ(ids, expected);

    std::vector<std::string> locations;
    for (const Ref<LocationController>& location : town->GetComponentsInChildren<LocationController>(true)) {
        locations.push_back(location->LocationId());
    }
    // Unlike the items, the locations must follow the order of the data.
    EXPECT_EQ(locations, data.LocationIds());
}

TEST_F(UnlockRulesTest, LookUpsOfTheDataRejectWhatIsNotThere) {
    BuilderData& mutableData = *BuilderData::Instance();
    const std::string type = data.TrophyTypes().at(0);
    // Levels count from 1: 0 and 3 lie outside the range and give null, as does an unknown type,
    // rather than throwing.
    EXPECT_EQ(mutableData.GetTrophyTemplate(type, 0), nullptr);
    EXPECT_NE(mutableData.GetTrophyTemplate(type, 1), nullptr);
    EXPECT_EQ(mutableData.GetTrophyTemplate(type, 3), nullptr);
    EXPECT_EQ(mutableData.GetTrophyTemplate("Nothing", 1), nullptr);

    // True means that no id repeats, so an empty list passes.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"a", "b", "a"}, false}, {{}, true}, {{"a", "b"}, true}};
    for (const auto& [ids, expected] : cases) EXPECT_EQ(BuilderData::CheckForDuplicates(ids), expected);
    EXPECT_FALSE(ItemData::ValidateVariants({}));
    // The repeated id alone makes the list invalid, even though the two unlock types differ.
    EXPECT_FALSE(ItemData::ValidateVariants({{"a", ItemUnlockType::Hammers}, {"a", ItemUnlockType::RewardedVideo}}));
}

// The count goes from 0 to -1 and is saved as such. Two additions then bring it to 1, whereas one
// would only have reached 0.
TEST_F(UnlockRulesTest, FreeUnlocksAreCountedAndNotResetWhenOverspent) {
    EXPECT_FALSE(Builder()->TryShowUnlock(false));
    Builder()->RemoveFreeUnlock();
    EXPECT_FALSE(Builder()->HasFreeUnlock());
    EXPECT_FALSE(Builder()->TryShowUnlock(false));
    EXPECT_EQ(CustomPlayerPrefs::GetInt(BuilderService::AvailableFreeBuildingsPrefsKey), -1);
    Builder()->AddFreeUnlock();
    Builder()->AddFreeUnlock();
    EXPECT_TRUE(Builder()->HasFreeUnlock());
}

}  // namespace
}  // namespace Modules::UiKit::Builder
