/*
 * Checks how a decoration made of several pieces is completed and how its cell previews and gives
 * out the next piece. The fixture spawns a bench of two pieces in the quarter Square and records
 * the unlock events. Completion is looked up in the builder's decor service by quarter and piece,
 * while the bench reports its own count and status.
 */
#include "builder/decor/decor_item.h"
#include "builder/decor/decor_object.h"
#include "builder/screen/decor_cell.h"
#include "builder_test_fixture.h"
#include "engine/ui/controls/button.h"

namespace Modules::UiKit::Builder {
namespace {

class DecorTest : public BuilderTest {
protected:
    DecorTest() {
        // Seat comes before Lamp, so it is item 0 and the first piece to be completed.
        object = Spawn(R"({"name": "Bench", "DecorObject": {}, "children": {
            "Seat": {"DecorItem": {"root": "Seat/Root"}, "children": {"Root": {}}},
            "Lamp": {"DecorItem": {"root": "Lamp/Root"}, "children": {"Root": {}}}
        }})")
                     ->GetComponent<DecorObject>();
        object->Initialize("Square");
        Events().DecorUnlocked.Add(this, [this](const ItemUnlockInfo& info) { unlocks.push_back(info); });
    }

    Ref<DecorCell> MakeCell(RewardedVideoShowingAdsState state) {
        const Ref<DecorCell> cell = Instantiate(Assets().LoadTemplate<DecorCell>("Templates/Builder/DecorCell"));
        cell->Initialize(object, state);
        return cell;
    }

    Ref<DecorObject> object;
    std::vector<ItemUnlockInfo> unlocks;
};

TEST_F(DecorTest, PiecesAreCompletedInOrderUnderKeysOfTheirQuarterAndName) {
    EXPECT_EQ(object->Status(), DecorObjectStatus::Incomplete);
    // The key comes from the quarter passed in and the piece's name, both in lower case. It does
    // not depend on where the bench stands: that is Square, and the key asked for is Garden's.
    EXPECT_EQ(Builder()->DecorService()->GetPrefKey("Garden", *object->DecorItems().at(0)), "garden_decor_seat");
    object->OpenItem(std::nullopt);
    EXPECT_EQ(object->ItemCompletedCount(), 1);
    EXPECT_TRUE(Builder()->DecorService()->IsItemCompleted("Square", *object->DecorItems().at(0)));
    object->OpenItem("BuilderUnlock");
    EXPECT_EQ(object->Status(), DecorObjectStatus::Complete);
    // Both pieces are complete, so one more call must leave the count at 2.
    object->OpenItem(std::nullopt);
    EXPECT_EQ(object->ItemCompletedCount(), 2);
}

TEST_F(DecorTest, AQuarterThatIsLockedKeepsItsDecorLockedAndItsCellUntouchable) {
    // Initializing the bench again moves it to another quarter, here one that is still locked.
    object->Initialize("Harbour");
    EXPECT_EQ(object->Status(), DecorObjectStatus::Locked);
    const Ref<DecorCell> cell = MakeCell(RewardedVideoShowingAdsState::FreeReward);
    cell->PreviewItem();
    EXPECT_FALSE(cell->IsPreviewing());
}

// The free button used to leave the cell previewing, so that it ignored every later tap.
TEST_F(DecorTest, AFreePieceEndsThePreviewSoThatTheNextPieceCanBePreviewed) {
    const Ref<DecorCell> cell = MakeCell(RewardedVideoShowingAdsState::FreeReward);
    const Ref<Button> get = cell->GetTransform()->Find("GetButton")->GetComponent<Button>();
    cell->PreviewItem();
    ASSERT_TRUE(cell->IsPreviewing());
    EXPECT_TRUE(get->GetObject()->ActiveSelf());

    // The piece is unlocked and the preview ended within the click, as no frame runs before the
    // checks.
    get->Clicked.Raise();
    EXPECT_FALSE(cell->IsPreviewing());
    EXPECT_FALSE(get->GetObject()->ActiveSelf());
    ASSERT_EQ(unlocks.size(), 1u);
    // The event names the whole decoration, Bench, and not the piece, and its reason is ads for a
    // free piece too.
    EXPECT_EQ(unlocks[0].itemId, "decor");
    EXPECT_EQ(unlocks[0].variantId, "Bench");
    EXPECT_EQ(unlocks[0].reason, "ads");

    // The first piece is done and the second is not, so there is still something to preview.
    cell->PreviewItem();
    EXPECT_TRUE(cell->IsPreviewing());
}

}  // namespace
}  // namespace Modules::UiKit::Builder
