/*
 * Checks the order in which queued start-up steps run, and how pooled copies are made, handed out
 * and taken back. Order is read from traces: log lines of the services, calls noted by a component
 * on the pooled objects, and numbers that steps append to a shared list. The fixture registers the
 * dormant types first, so that a spawned scene can name them.
 */
#include "dormant/pipeline/configuration_queue.h"
#include "dormant/pool/pool_manager.h"
#include "dormant/register_types.h"
#include "platform/phone.h"
#include "support/engine_test.h"

using namespace Modules::General::Obsolete;

namespace {

class SamplesTest : public EngineTest {
protected:
    SamplesTest() { Modules::Arbel::RegisterDormantTypes(Types()); }
};

TEST_F(SamplesTest, TheQueueStartsTheSampleServicesByTheirOrderNumbers) {
    Platform::Phone::Get().SetDebugBuild(true);
    Spawn(R"({"TestInitializationQueue": {"serviceCTemplate": "Made"},
              "children": {"Made": {"active": false, "ServiceC": {}}}})");
    RunFrames(5);
    std::vector<std::string> lines;
    for (const std::string& line : logLines) {
        if (line.starts_with("Service")) lines.push_back(line);
    }
    // Registration runs from C back to A, while the work afterwards runs from A to C. C reports
    // the name of the inactive child given as its template.
    EXPECT_EQ(lines, (std::vector<std::string>{"ServiceA::ctor", "ServiceB::ctor", "ServiceC::registered",
                                               "ServiceB:: register", "ServiceA:: register", "ServiceA::Test",
                                               "ServiceB::Test", "ServiceC object name: Made"}));
}

/// Notes what the pool tells it.
class Listener : public Component, public IPoolCallback {
public:
    void OnCreateFromPool() override { calls.push_back("create"); }
    void OnReturnToPool() override { calls.push_back("return"); }
    void OnPop() override { calls.push_back("pop"); }
    void OnPush() override { calls.push_back("push"); }

    std::vector<std::string> calls;

    AUTHORED_FIELDS(Listener, Component);
};

TEST_F(SamplesTest, APoolHandsBackTheLastCopyAndTellsOnlyTheCopyItselfOfPopAndPush) {
    Types().Add<Listener>();
    const Ref<SceneObject> original = SceneObject::Create("Spark");
    original->SetActive(false);
    original->AddComponent<Listener>();
    // A listener on a child shows which calls reach the whole copy and which stop at its root.
    SceneObject::Create("Child", original->GetTransform())->AddComponent<Listener>();

    const Ref<SceneObject> first = ObjectPoolHelper::Clone(original, true);
    const Ref<SceneObject> second = ObjectPoolHelper::Clone(original, true);
    const Ref<ObjectPool> pool = PoolManager::Instance()->FindPool(original);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->GetObject()->Name(), "SparkPool");
    ObjectPoolHelper::ReturnToPool(first);
    ObjectPoolHelper::ReturnToPool(second);
    // A second return of the same copy must be ignored. Otherwise the stack would hold three
    // entries and could hand one object to two users.
    ObjectPoolHelper::ReturnToPool(second);
    EXPECT_EQ(pool->GetStackLength(), 2);
    EXPECT_FALSE(second->ActiveInHierarchy());
    EXPECT_EQ(second->GetTransform()->Position(), ObjectPool::GO_POOL_POSITION);
    // The stack holds first, then second, so the later return comes out first.
    EXPECT_EQ(ObjectPoolHelper::Clone(original, true), second);
    // Create and pop come from the first clone, return and push from the one return that counted,
    // and the last pair from the reuse.
    EXPECT_EQ(second->GetComponent<Listener>()->calls,
              (std::vector<std::string>{"create", "pop", "return", "push", "create", "pop"}));
    EXPECT_EQ(second->GetTransform()->Find("Child")->GetComponent<Listener>()->calls,
              (std::vector<std::string>{"create", "return", "create"}));

    // Without the flag the copy belongs to no pool, so returning it destroys it, and the reference
    // reads as null after a frame.
    const Ref<SceneObject> plain = ObjectPoolHelper::Clone(SceneObject::Create("Plain"));
    EXPECT_EQ(plain->Name(), "Plain");
    ObjectPoolHelper::ReturnToPool(plain);
    RunFrames(1);
    EXPECT_FALSE(plain);
}

TEST(ConfigurationQueueTest, StepsRunInOrderAlsoThoseAddedMeanwhile) {
    Runtime runtime;
    Modules::Arbel::ConfigurationQueue<std::vector<int>> queue;
    // This step adds another while the queue is being processed. It lands behind the step that
    // pushes 2, so it runs third, and Process must pick up steps that were not there when it
    // began.
    queue.Add([&queue](std::vector<int>& config) {
        config.push_back(1);
        queue.Add([](std::vector<int>& later) { later.push_back(3); });
    });
    queue.Add([](std::vector<int>& config) -> Task {
        config.push_back(2);
        co_return;
    });
    std::vector<int> config;
    const Task process = queue.Process(config);
    // No step suspends, so the whole queue finishes inside the call and needs no frames.
    EXPECT_TRUE(process.IsCompleted());
    EXPECT_EQ(config, (std::vector{1, 2, 3}));
}

}  // namespace
