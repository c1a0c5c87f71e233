/*
 * Exercises a keyed value store that holds values in memory and, unless told otherwise, writes
 * them through CustomPlayerPrefs as JSON. Fresh service instances play the part of a restart,
 * since they share nothing but the preferences.
 */
#include "framework/persistence/data_state_service.h"
#include "framework/services.h"
#include "framework/startup/initialization_queue.h"
#include "support/engine_test.h"

namespace {

using namespace Modules::General;

struct Prizes {
    std::vector<int> taken;
    AUTHORED_RECORD(Prizes, taken);
};

using DataStateServiceTest = EngineTest;

TEST_F(DataStateServiceTest, TheQueueAdoptsAnEarlyInstance) {
    DataStateService::Instance()->Set("app.runs", 3, false);
    bool isComplete = false;
    InitializationQueue::Instance()
        .AddService<DataStateService>()
        .SetOnComplete({this, [&] { isComplete = true; }})
        .Apply();

    EXPECT_TRUE(isComplete);
    EXPECT_EQ(Services::GetService<IDataStateService>()->Get<int>("app.runs"), 3);
    // The false given to Set kept the value out of the preferences, so the 3 read above can only
    // come from the early instance.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("app.runs"));
}

TEST_F(DataStateServiceTest, ValuesGoThroughTheStoreAndUnreadableOnesAreSetAside) {
    DataStateService().Set("pool.good", Prizes{{4, 2}});
    CustomPlayerPrefs::SetString("pool.bad", R"({"taken": [1,)");
    DataStateService restarted;
    Prizes inMemory;

    EXPECT_EQ(CustomPlayerPrefs::GetString("pool.good"), R"({"taken":[4,2]})");
    // TryGet misses what this instance has not loaded yet, while Get on the next line reads the
    // store.
    EXPECT_FALSE(restarted.TryGet("pool.good", inMemory));
    EXPECT_THAT(restarted.Get<Prizes>("pool.good").taken, testing::ElementsAre(4, 2));
    EXPECT_THAT(restarted.Get("pool.bad", Prizes{{9}}).taken, testing::ElementsAre(9));
    EXPECT_EQ(CustomPlayerPrefs::GetString("pool.bad.backup"), R"({"taken": [1,)");
    EXPECT_TRUE(WasLogged("pool.bad"));
}

}  // namespace
