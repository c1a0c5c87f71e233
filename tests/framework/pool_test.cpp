/*
 * Checks a pool that makes copies of a template and hands returned copies out again. Every test
 * takes units through the pool obtained by the fixture, while clearing goes through PoolManager by
 * pool name. RunFrames follows each clearing because the destroyed objects are looked at only
 * after the frame has ended.
 */
#include "framework/pool/pool_manager.h"
#include "support/engine_test.h"

using namespace Modules::General::Pool;

namespace {

struct Spark : Component, IPoolRestorable {
    // Counts calls, so that a test can tell a restored component from one that was skipped.
    void Restore() override { ++restores; }

    int restores = 0;

    AUTHORED_FIELDS(Spark, Component);
};

}  // namespace

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        // The type has to be registered before Spawn meets its name in the text.
        Types().Add<Spark>();
        original = Spawn(R"({"Spark": {}, "children": {"Child": {"Spark": {}}}})");
    }

    PoolManager& manager = PoolManager::Instance();
    // Initialized from manager, so it must stay declared after it. Without a name this is the pool
    // called Pool.
    Ref<Pool> pool = manager.GetPool();
    Ref<SceneObject> original;
};

TEST_F(PoolTest, ReusesInTheOrderGivenBack) {
    const auto a = pool->TakeObject<Spark>(original), b = pool->TakeObject<Spark>(original);
    // Giving a back twice still answers true, but its component is restored only once.
    for (const auto& spark : {a, b, a}) EXPECT_TRUE(pool->Restore(spark));
    EXPECT_FALSE(pool->Restore(original));
    EXPECT_FALSE(a->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(a->restores, 1);
    // By default the components of children are not restored.
    EXPECT_EQ(a->GetTransform()->Find("Child")->GetComponent<Spark>()->restores, 0);

    // The queue is first in, first out: a was returned before b.
    EXPECT_EQ(pool->TakeObject<Spark>(original), a);
    EXPECT_TRUE(a->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(pool->CreatedCount(), 2);
    pool->SetRestoreComponentsByDefault(false, true);
    pool->Restore(a);
    EXPECT_EQ(a->restores, 1);
}

TEST_F(PoolTest, ClearingSparesWorkingUnitsUnlessAsked) {
    const auto working = pool->TakeSceneObject(original), idle = pool->TakeSceneObject(original);
    pool->Restore(idle);
    manager.ClearPool("Pool", false);
    RunFrames();
    EXPECT_FALSE(idle);
    EXPECT_EQ(pool->CreatedCount(), 1);
    manager.ClearPool("Pool", true);
    RunFrames();
    EXPECT_FALSE(working);
    EXPECT_FALSE(manager.GetPool("Pool"));
}

TEST_F(PoolTest, PlainTemplatesGoByValue) {
    // A text key holds no scene object, and original has no Behaviour. Both requests come back
    // empty and leave the created count untouched.
    EXPECT_FALSE(pool->TakeObject<SceneObject>(std::string("key")));
    EXPECT_FALSE(pool->TakeObject<Behaviour>(original));
    const Ref<Object> plain = pool->TakeObject<Object>(std::string("key"));
    pool->Restore(plain);
    EXPECT_EQ(pool->TakeObject<Object>(std::string("key")), plain);
    EXPECT_EQ(pool->CreatedCount(), 1);
}
