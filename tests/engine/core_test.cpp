/*
 * Checks events, coroutine tasks, worker threads, the report on long frames, and dates. The tests
 * of events and tasks append to the notes, whose order shows what ran and when. Ask awaits Answer,
 * which waits half a second, and Await turns a failure into a note.
 */
#include "engine/core/frame_costs.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct CoreTest : EngineTest {
    void A() { notes.push_back("a"); }
    void B() { notes.push_back("b"); }

    TaskOf<int> Answer(bool fails) {
        co_await Seconds(0.5f);
        notes.push_back("answered");
        if (fails) throw ArgumentError("no answer");
        co_return 42;
    }

    Task Ask(bool fails) {
        notes.push_back("asked");
        const int answer = co_await Answer(fails);
        notes.push_back(std::to_string(answer));
    }

    // Takes the task by value, so the coroutine keeps its own copy while it is suspended.
    Task Await(Task other) {
        try {
            co_await other;
            notes.push_back("completed");
        } catch (const Error& error) {
            notes.push_back(error.what());
        }
    }

    std::vector<std::string> notes;
};

TEST_F(CoreTest, EventsRunOnASnapshotAndRemoveTheLastEqualHandler) {
    Event<> event;
    event.Add(this, [&] {
        event.Remove(this, &CoreTest::A);
        event.Add(this, &CoreTest::B);
    });
    event.Add(this, &CoreTest::A);
    event.Add(this, &CoreTest::B);
    event.Add(this, &CoreTest::A);

    // The first pass uses the list as it was, giving a, b, a. Then the last A is gone and a B is
    // added, giving a, b, b; removing the first A would have given b, a, b.
    event.Raise();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("a", "b", "a"));
    event.Raise();
    EXPECT_THAT(notes, ElementsAre("a", "b", "b"));
}

TEST_F(CoreTest, AHandlerMayDestroyTheEventAndALaterHandlersOwner) {
    auto event = std::make_unique<Event<>>();
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    event->Add(this, [&] {
        DestroyImmediate(owner);
        event.reset();
    });
    event->Add(owner, [this] { A(); });
    event->Add(this, &CoreTest::B);
    runtime.Post({owner, [this] { A(); }});

    // The owner's handler and its posted call are both dropped, while the last handler still runs
    // although the event is gone.
    event->Raise();
    RunFrames();

    EXPECT_THAT(notes, ElementsAre("b"));
}

TEST_F(CoreTest, TasksStartAtOnceAndCarryResultsAndExceptions) {
    RunTask(this, Ask(false));
    // 29 frames are 0.483 seconds, just short of the wait. The thirtieth carries the result
    // through both coroutines.
    RunFrames(29);
    EXPECT_THAT(notes, ElementsAre("asked"));
    RunFrames();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("asked", "answered", "42"));

    RunTask(this, Await(Ask(true)));
    RunFor(1);
    EXPECT_EQ(notes.back(), "no answer");

    // Nobody awaits this task, so its exception ends in the log, and the fixture is told to expect
    // it.
    expectedExceptions = 1;
    RunTask(this, Ask(true));
    RunFor(1);
    EXPECT_TRUE(WasLogged("no answer"));
}

TEST_F(CoreTest, ATaskAndItsStepsStopWithTheirOwnerOrItsActivity) {
    const Ref<Behaviour> hidden = SceneObject::Create("Hidden")->AddComponent<Behaviour>();
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    const Task task = Ask(false);
    hidden->Run(task);
    RunTask(this, Await(task));
    RunTask(doomed, Ask(false));
    RunFrames(29);

    // Activity is back at once, but the task stays canceled, one frame before its answer. Its
    // awaiter hears of that, while the task of the destroyed owner ends without a further note.
    hidden->GetObject()->SetActive(false);
    hidden->GetObject()->SetActive(true);
    DestroyImmediate(doomed);
    RunFor(1);

    EXPECT_THAT(notes, ElementsAre("asked", "asked", "The task was canceled"));
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(CoreTest, SourcesAndWorkersCompleteTheirAwaitersOnTheMainThread) {
    const TaskSource<> source;
    // Starts as true so that a worker that never ran fails the test.
    bool wasOnMainThread = true;
    const Task worker = OnWorkerThread([&] { wasOnMainThread = runtime.IsMainThread(); });
    RunTask(this, Await(WhenAll({source.GetTask(), worker})));
    RunFrames(2);
    EXPECT_TRUE(notes.empty());

    // No frame follows, so the awaiter must resume within this call.
    source.SetResult();

    EXPECT_FALSE(wasOnMainThread);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

// A frame long enough for a player to see the picture stall says, as information, where its time went.
TEST_F(CoreTest, ALongFrameIsLoggedWithItsLongestPhaseAndItsTimedWork) {
    runtime.Phase(FramePhase::LateFrame).Add(this, [] {
        const TimedWork work("resting", "a test");
        // Sleeping adds to the elapsed time but hardly to the processor time, which the line
        // reports apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    });
    RunFrames();

    const auto line = std::ranges::find_if(
        logLines, [](const std::string& text) { return text.find(" took ") != std::string::npos; });
    ASSERT_NE(line, logLines.end());
    EXPECT_THAT(*line,
                testing::MatchesRegex("Frame [0-9]+ took [0-9]+ ms, [0-9]+ of them in this thread's processor time: "
                                      "LateFrame [0-9]+.*; resting [0-9]+ ms in 1 \\(a test [0-9]+ ms\\)"));
}

TEST_F(CoreTest, DatesRoundTripAndTheWallClockFollowsTheGame) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.25Z", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    }
    // No text, a leap day in a common year, hour 24 and trailing characters.
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:00:00x"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }

    Slot<WallClock>().Set({2026, 3, 10, 0, 30}, TimeSpan::FromHours(2));
    // The wall clock takes the full 60 seconds, while the frame's delta is capped. At two hours
    // ahead, 00:31 is 22:31 UTC on the day before.
    runtime.RunFrame(60);
    EXPECT_EQ(DateTime::Now().ToIso(), "2026-03-10T00:31:00");
    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2026-03-09T22:31:00Z");
    EXPECT_EQ(Time::UnscaledDelta(), Time::maxDelta);
}

}  // namespace
