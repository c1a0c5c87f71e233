/*
 * Pins down the order of lifecycle hooks and what happens when a hook changes the scene while it
 * runs. Probes report their hooks through a shared event; the fixture's first listener writes them
 * to a list, and later listeners act on chosen ones. A test spawns a tree from JSON, runs frames
 * and compares the list, after taking whatever set-up left in it. The last tests cover transforms,
 * rectangles and the separation of runtimes.
 */
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hears every hook of every probe as "Name.Hook".
struct Hooks {
    Event<const std::string&> Ran;
};

struct Probe : Behaviour {
    void Note(const char* hook) { Slot<Hooks>().Ran.Raise(Name() + "." + hook); }
    void OnCreated() override { Note("Created"); }
    void OnActivated() override { Note("Activated"); }
    void OnStarted() override { Note("Started"); }
    void OnDeactivated() override { Note("Deactivated"); }
    void OnDestroyed() override { Note("Destroyed"); }
    int ExecutionOrder() const override { return order; }

    // Lower values go first: at -1 the child Early is created and started ahead of its parent,
    // which has 0.
    int order = 0;
    AUTHORED_FIELDS(Probe, Behaviour, order);
};

struct Ticker : Probe {
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    AUTHORED_FIELDS(Ticker, Probe);
};

struct SceneTest : EngineTest {
    SceneTest() {
        Types().Add<Probe, Ticker>();
        Slot<Hooks>().Ran.Add(this, [this](const std::string& hook) { heard.push_back(hook); });
    }

    // The reaction stays registered and runs each time the hook recurs, so locals that an action
    // captures by reference must outlive the last matching hook.
    void On(std::string hook, std::function<void()> action) {
        Slot<Hooks>().Ran.Add(this, [=](const std::string& ran) {
            if (ran == hook) action();
        });
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    // Parameters are taken by value because the coroutine goes on after the caller's expression
    // has ended, when a reference to a temporary would dangle.
    Task NoteAfter(FrameWait wait, std::string what) {
        co_await wait;
        heard.push_back(std::move(what));
    }

    Ref<SceneObject> SpawnFamily() {
        return Spawn(R"({"Probe": {}, "children": {"A": {"Probe": {}}, "B": {"Probe": {}}}})");
    }

    std::vector<std::string> heard;
};

// Off is created but not activated, since its object is active while its component is disabled.
// Idle sits on an inactive object and gets no hook at all, not even Destroyed.
TEST_F(SceneTest, HooksRunInOrder) {
    const Ref<SceneObject> root = Spawn(R"({"Ticker": {}, "children": {
        "Early": {"Probe": {"order": -1}}, "Off": {"Probe": {"enabled": false}}, "Idle": {"active": false, "Probe": {}}}})");
    EXPECT_THAT(Take(),
                ElementsAre("Early.Created", "Early.Activated", "Root.Created", "Root.Activated", "Off.Created"));

    runtime.RunFrame(0.03f);
    EXPECT_THAT(Take(), ElementsAre("Early.Started", "Root.Started", "Root.Step", "Root.Frame", "Root.Late"));

    // Destruction waits for the end of the next frame, so the reference still holds and Frame and
    // Late still run. Each Deactivated then precedes the first Destroyed, parent before child in
    // spite of Early's lower order.
    Destroy(root);
    EXPECT_TRUE(root);
    runtime.RunFrame(0.001f);
    EXPECT_THAT(Take(), ElementsAre("Root.Frame", "Root.Late", "Root.Deactivated", "Early.Deactivated",
                                    "Root.Destroyed", "Early.Destroyed", "Off.Destroyed"));
    EXPECT_THROW(root->Name(), NullReferenceError);
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Spawn(R"({"Ticker": {}, "children": {"Doomed": {"Probe": {}}}})");
    runtime.RunFrame(0.001f);
    Take();

    // Requests are made out of order, EndOfFrame first and the late tween ahead of the plain one,
    // so the result shows each one's phase and not the order of registration.
    RunTask(this, NoteAfter(EndOfFrame(), "EndOfFrame"));
    RunTask(this, NoteAfter(NextFrame(), "Task"));
    RunTask(this, NoteAfter(NextPhysicsStep(), "PhysicsTask"));
    Tween::DelayedCall(this, 0, [this] { heard.push_back("LateTween"); }).SetLate();
    Tween::DelayedCall(this, 0, [this] { heard.push_back("Tween"); });
    Destroy(FindObject("Doomed"));
    runtime.RunFrame(0.02f);

    EXPECT_THAT(Take(), ElementsAre("Root.Step", "PhysicsTask", "Root.Frame", "Task", "Tween", "Root.Late", "LateTween",
                                    "Doomed.Deactivated", "Doomed.Destroyed", "EndOfFrame"));
}

// Destroying Root while A is being created stops the build: B gets no hook and Spawn returns an
// empty reference. A hears Destroyed without Deactivated because it was not yet activated.
TEST_F(SceneTest, AHookMayDestroyTheTreeThatIsBeingBuilt) {
    On("A.Created", [] { DestroyImmediate(FindObject("Root")); });
    EXPECT_FALSE(SpawnFamily());
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("Root.Created", "Root.Activated", "A.Created", "Root.Deactivated", "Root.Destroyed",
                                    "A.Destroyed"));
}

// Deactivating A destroys Root, which covers A again and B, and B's last hook hangs a new child
// under the dying A. Each must still hear Destroyed exactly once.
TEST_F(SceneTest, ADyingObjectMayDestroyItsParentOrGainChildren) {
    const Ref<SceneObject> root = SpawnFamily();
    const Ref<SceneObject> a = FindObject("A");
    On("A.Deactivated", [&] { DestroyImmediate(root); });
    On("B.Destroyed", [&] { SceneObject::Create("Late", a->GetTransform())->AddComponent<Probe>(); });
    Take();

    DestroyImmediate(a);
    RunFrames();

    EXPECT_EQ(Slot<Scene>().ObjectCount(), 0);
    for (const char* hook : {"Root.Destroyed", "A.Destroyed", "B.Destroyed", "Late.Destroyed"}) {
        EXPECT_EQ(std::ranges::count(heard, hook), 1) << hook;
    }
}

// Moving B under the inactive attic deactivates it before its own turn to start. Started is put
// off, not lost: it follows the second Activated.
TEST_F(SceneTest, ReparentingFromAHookChangesActivityAtOnce) {
    const Ref<SceneObject> attic = Spawn(R"({"active": false})");
    SpawnFamily();
    const Ref<Transform> b = FindObject("B")->GetTransform();
    On("A.Started", [&] { b->SetParent(attic->GetTransform()); });
    Take();

    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("Root.Started", "A.Started", "B.Deactivated"));
    EXPECT_TRUE(attic->GetComponentInChildren<Probe>());

    attic->SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("B.Activated", "B.Started"));
}

TEST_F(SceneTest, SearchesByTypeSeeEveryChangeToTheScene) {
    const auto names = [] {
        std::vector<std::string> found;
        for (const Ref<Probe>& probe : FindObjectsOfType<Probe>()) found.push_back(probe->Name());
        return found;
    };
    const Ref<SceneObject> root = SpawnFamily();
    EXPECT_THAT(names(), ElementsAre("Root", "A", "B"));

    FindObject("A")->SetActive(false);
    EXPECT_THAT(names(), ElementsAre("Root", "B"));
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 3);

    const Ref<SceneObject> late = SceneObject::Create("Late");
    EXPECT_THAT(names(), ElementsAre("Root", "B"));
    // Ticker derives from Probe, so a search for the base finds it.
    late->AddComponent<Ticker>();
    EXPECT_THAT(names(), ElementsAre("Root", "B", "Late"));

    DestroyImmediate(root->GetComponent<Probe>());
    EXPECT_THAT(names(), ElementsAre("B", "Late"));
    DestroyImmediate(late);
    EXPECT_THAT(names(), ElementsAre("B"));
}

TEST_F(SceneTest, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
    SpawnFamily();
    On("A.Started", [] { throw InvalidOperationError("boom"); });
    expectedExceptions = 1;
    RunFrames();
    EXPECT_TRUE(WasLogged("Root/A:Probe: boom"));
    EXPECT_EQ(heard.back(), "B.Started");
}

TEST_F(SceneTest, QuittingRunsEveryHookWhileAllIsReadableAndSavesLast) {
    const Ref<SceneObject> root = SpawnFamily();
    runtime.Quitting.Add(this, [this] { heard.push_back("quit"); });
    runtime.Saving.Add(this, [this] { heard.push_back("save"); });
    // Runs after Root.Destroyed, so it shows that components stay readable until the last
    // Destroyed hook.
    On("B.Destroyed", [&] { heard.push_back(root->GetComponent<Probe>()->Name()); });
    Take();

    runtime.Quit();

    EXPECT_THAT(Take(), ElementsAre("quit", "Root.Deactivated", "A.Deactivated", "B.Deactivated", "Root.Destroyed",
                                    "A.Destroyed", "B.Destroyed", "Root", "save"));
}

TEST_F(SceneTest, WorldPoseSurvivesAMirroredParent) {
    const Ref<Transform> parent =
        Spawn(R"({"position": [1, 2], "rotation": [0, 0, 30], "scale": [-2, 2, 2]})")->GetTransform();
    const Ref<Transform> child = Spawn(R"({"position": [5, 0], "rotation": [10, 20, -40]})")->GetTransform();

    child->SetParent(parent);

    EXPECT_LT(glm::distance(child->Position(), Vector3(5, 0, 0)), 1e-4);
    // The angle -40 is read back as 320.
    EXPECT_LT(glm::distance(child->EulerAngles(), Vector3(10, 20, 320)), 1e-2);
    EXPECT_LT(glm::distance(child->TransformVector(Axis::right), child->Right()), 1e-4);
}

TEST_F(SceneTest, RectanglesFollowTheirParents) {
    const Ref<RectTransform> panel = Spawn(R"({"rect": {"size": [400, 200]}, "children": {
        "Bar": {"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "position": [0, -10], "size": [-20, 50]}}}})")
                                         ->GetComponent<RectTransform>();
    const Ref<RectTransform> bar = panel->GetChild(0).As<RectTransform>();

    panel->SetSizeDelta({600, 300});

    // The bar spans the panel and hangs from its top: width 600 - 20 = 580, height 50. Pivot (0.5,
    // 1) puts the corner at -0.5 * 580 = -290 and -50. The panel's top is 150 above its centre,
    // and 150 - 10 = 140.
    EXPECT_EQ(bar->GetRect(), (Rect{-290, -50, 580, 50}));
    EXPECT_EQ(bar->LocalPosition(), Vector3(0, 140, 0));
}

// The inner block alters the first runtime's state and ends it before the second begins, so
// objects, types, time and the random sequence must all start afresh.
TEST(RuntimeTest, TwoRuntimesShareNothing) {
    Ref<SceneObject> old;
    float firstDraw = 0;
    {
        Runtime first;
        old = SceneObject::Create("Old");
        firstDraw = Random::Value();
        Time::SetScale(0);
        Types().Add<Probe>();
        first.RunFrame(1);
    }
    const Runtime second;
    EXPECT_FALSE(old);
    EXPECT_THAT(Slot<Scene>().Roots(), IsEmpty());
    EXPECT_FALSE(Types().Find("Probe"));
    EXPECT_EQ(Random::Value(), firstDraw);
    EXPECT_EQ(std::pair(Time::FrameCount(), Time::Scale()), std::pair(0, 1.0f));
}

}  // namespace
