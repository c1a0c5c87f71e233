/*
 * Checks how the rewards pool chooses, promises, skips and records rewards. A draw is made for a
 * key: the pool picks an entry from the named lists and reserves it for that key until it is
 * received or the promise is dropped. The tests follow this through the returned ids and through
 * the saved record, which also keeps the list each key has reached.
 */
#include "app/register_types.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "support/engine_test.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;

/// Pools of three small lists of the game's own collectibles.
class RewardsPoolTest : public EngineTest {
protected:
    RewardsPoolTest() {
        App::RegisterAllTypes(Types());
        General::Services::CreateServiceSingleton<IContentDatabase>(General::Ioc::ServiceRef<IContentDatabase>(
            Assets().Load<CustomContentDatabase>("Data/Rewards/ContentDatabase")));
    }

    // The pool type is a parameter so that the game's own variant runs on the same three lists. A
    // test that needs an earlier saved record must write it before calling this.
    template <class Pool = RewardsPool>
    static std::shared_ptr<Pool> MakePool() {
        auto pool = std::make_shared<Pool>();
        pool->SetRewards({{"A", {Entry("plumber_ninja"), Entry("plumber_fireman")}},
                          {"B", {Entry("pet_parrot")}},
                          {"C", {Entry("connector_frog"), Entry("connector_cake")}}});
        return pool;
    }

    static RewardInfo Entry(std::string id) {
        RewardInfo entry;
        entry.id = std::move(id);
        return entry;
    }

    static std::string IdOf(const DrawnReward& reward) { return reward ? reward->id : "none"; }

    const ListNames lists{"A", "B", "C"};
};

// With nothing received, the first pool goes through A, B and C and then back to A, where
// plumber_ninja is still first. In the second, two draws leave key m at list 1; list 2 is then
// taken whole, so the draw falls back to pet_parrot, and the stored loop stays 1.
TEST_F(RewardsPoolTest, DrawsGoRoundTheListsAndThenTryTheLowerOnesBackwards) {
    const auto pool = MakePool();
    std::vector<std::string> drawn;
    for (int draw = 0; draw < 4; ++draw) drawn.push_back(IdOf(pool->GetNextReward("k", lists, false, true)));
    EXPECT_THAT(drawn, testing::ElementsAre("plumber_ninja", "pet_parrot", "connector_frog", "plumber_ninja"));

    // After list 1, with list 2 all taken, the draw goes down to list 1 again, not round to list 0.
    const auto other = MakePool();
    other->GetNextReward("m", lists, false, true);
    other->GetNextReward("m", lists, false, true);
    other->MarkAsReceived("connector_frog");
    other->MarkAsReceived("connector_cake");
    EXPECT_EQ(IdOf(other->GetNextReward("m", lists, false, true)), "pet_parrot");
    EXPECT_EQ(other->SavedData().GetCurrentLoop("m"), 1);
}

// List A has two entries and two keys ask for them, so each holds one. Once k1's is received its
// reservation is gone, but the only other entry belongs to k2, and k1 gets nothing. Marking the
// same id twice raises Received once.
TEST_F(RewardsPoolTest, AReservationComesBackToItsKeyUntilItIsReceived) {
    const auto pool = MakePool();
    std::vector<std::string> received;
    pool->Received.Add(this, [&](const std::string& id) { received.push_back(id); });

    EXPECT_EQ(IdOf(pool->GetNextReward("k1", "A")), "plumber_ninja");
    EXPECT_EQ(IdOf(pool->GetNextReward("k2", "A")), "plumber_fireman");  // passes over the other key's promise
    EXPECT_EQ(IdOf(pool->GetNextReward("k1", "A")), "plumber_ninja");

    pool->MarkAsReceived("plumber_ninja");
    pool->MarkAsReceived("plumber_ninja");
    EXPECT_THAT(received, testing::ElementsAre("plumber_ninja"));
    EXPECT_EQ(pool->SavedData().GetReservedReward("k1"), "");
    EXPECT_EQ(IdOf(pool->GetNextReward("k1", "A")), "none");  // the rest is promised to k2

    // Skipping the only promise left in a list clears the list's skips and offers it again.
    EXPECT_EQ(IdOf(pool->GetNextReward("k3", "B")), "pet_parrot");
    // The third argument asks to skip the current promise. pet_parrot is the only entry of B, so
    // skipping it leaves nothing, and the pool forgets the skip.
    EXPECT_EQ(IdOf(pool->GetNextReward("k3", "B", true)), "pet_parrot");
    EXPECT_TRUE(pool->SavedData().skipped.empty());
}

// k0 holds a promise but no loop entry, and the draw for two keys must cope with that. Results
// come in the order of the keys: k0 keeps its promise, and k1 gets the next entry of the same
// list. An empty list of names gives an empty draw.
TEST_F(RewardsPoolTest, APromiseMadeOutsideTheRotationNeitherBreaksDrawsForSeveralKeysNorAnEmptyListOfLists) {
    const auto pool = MakePool();
    pool->ReserveReward("k0", "plumber_ninja");  // by a one-list draw: the key has no loop yet

    const std::vector<DrawnReward> drawn = pool->GetNextRewards(lists, false, {"k0", "k1"});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(IdOf(drawn[0]), "plumber_ninja");
    EXPECT_EQ(IdOf(drawn[1]), "plumber_fireman");
    EXPECT_FALSE(pool->GetNextReward("k0", ListNames{}));
}

// Compared as a whole string, so the order of the fields and the lack of spaces count too. The
// loop value 0 is the position of "A" in the names passed to the draw.
TEST_F(RewardsPoolTest, TheRecordIsStoredAsCompactJsonUnderItsKey) {
    const auto pool = MakePool();
    pool->GetNextReward("k", ListNames{"A"});
    pool->SetSelectedItem("AllPlumbers", "plumber_ninja");
    pool->MarkAsReceived("pet_parrot");
    EXPECT_EQ(General::CustomPlayerPrefs::GetString("prize_pool.saved_data"),
              R"({"reserved":{"k":"plumber_ninja"},"selected":{"AllPlumbers":"plumber_ninja"},)"
              R"("received":["pet_parrot"],"skipped":[],"loops":{"k":0}})");
}

TEST_F(RewardsPoolTest, ADamagedRecordStartsAfresh) {
    // The text stops before its closing bracket and brace. Nothing of it may survive, not even the
    // id that can still be read, so pet_parrot counts as not received and can be drawn.
    General::CustomPlayerPrefs::SetString("prize_pool.saved_data", R"({"received":["pet_parrot")");
    const auto pool = MakePool();
    EXPECT_FALSE(pool->IsReceived("pet_parrot"));
    EXPECT_EQ(IdOf(pool->GetNextReward("k", "B")), "pet_parrot");
}

// A promise repeats until ClearCachedRewards drops it, but the place in the list is kept. The
// draws therefore go ninja, ninja, then fireman after the first clearing, and round to ninja after
// the second, since neither was received.
TEST_F(RewardsPoolTest, TheGamesPoolMovesOnInEachListAndDropsItsPromisesWhenAScreenHides) {
    const auto pool = MakePool<CustomRewardsPool>();
    EXPECT_EQ(IdOf(pool->GetNextReward("k", ListNames{"A"})), "plumber_ninja");
    EXPECT_EQ(IdOf(pool->GetNextReward("k", ListNames{"A"})), "plumber_ninja");  // still promised
    pool->ClearCachedRewards();
    EXPECT_TRUE(pool->SavedData().reserved.empty());
    EXPECT_EQ(IdOf(pool->GetNextReward("k", ListNames{"A"})), "plumber_fireman");
    pool->ClearCachedRewards();
    EXPECT_EQ(IdOf(pool->GetNextReward("k", ListNames{"A"})), "plumber_ninja");
}

}  // namespace
}  // namespace Kestro::Gui
