/*
 * Tests how a pipeline chooses and runs its tasks and how the executor lines pipelines up. The
 * tasks are steps that write their name into a shared journey, wait a frame and then end as told,
 * so the list of names shows which ones ran and in what order. Most tests build a pipeline, run
 * frames until it is done and compare its status and that list. The journey belongs to the
 * builder's context, so it can be read after the run.
 */
#include "dormant/pipeline/pipeline.h"
#include "support/engine_test.h"

using namespace Modules::Arbel::Pipeline;

namespace {

/// What the tasks of a test have done, in order.
struct Journey {
    std::vector<std::string> steps;
};

/// Notes its name, waits a frame, and succeeds, fails or throws as told.
class Step : public IPipelineTask<Journey> {
public:
    enum class Outcome { Succeeds, Fails, Throws, Cancels };

    // The outcome is fixed at construction, while the run case decides whether the step is started
    // at all.
    Step(std::string name, PipelineTaskRunCase runCase, Outcome outcome = Outcome::Succeeds)
        : name(std::move(name)), runCase(runCase), outcome(outcome) {}

    PipelineTaskRunCase RunCase() const override { return runCase; }
    PipelineTaskStatus Status() const override { return status; }
    void Prepare(IPipelineOf<Journey>&) override { isPrepared = true; }
    TaskOf<PipelineTaskStatus> ExecuteAsync(IPipelineOf<Journey>& pipeline, Journey& journey) override {
        // The coroutine gets pointers, so the pipeline, the journey and this step must all live
        // until it ends.
        return Execute(&pipeline, &journey);
    }

    PipelineTaskStatus status = PipelineTaskStatus::None;
    bool isPrepared = false;

private:
    TaskOf<PipelineTaskStatus> Execute(IPipelineOf<Journey>* pipeline, Journey* journey) {
        // Noted before the wait, so even a step that throws leaves its name.
        journey->steps.push_back(name);
        co_await NextFrame();
        if (outcome == Outcome::Throws) throw InvalidOperationError(name + " broke");
        // A cancelling step still ends as succeeded itself; it is the pipeline that changes
        // course.
        if (outcome == Outcome::Cancels) pipeline->Cancel();
        status = outcome == Outcome::Fails ? PipelineTaskStatus::Failed : PipelineTaskStatus::Succeeded;
        co_return status;
    }

    std::string name;
    PipelineTaskRunCase runCase;
    Outcome outcome;
};

using enum PipelineTaskRunCase;
using Outcome = Step::Outcome;

class PipelineTest : public EngineTest {
protected:
    PipelineStatus Execute(PipelineBuilderOf<Journey>& builder) {
        const auto pipeline = builder.Build();
        const TaskOf<PipelineStatus> run = pipeline->ExecuteAsync();
        // Each step waits one frame, so ten are enough for the five tasks used here. A much longer
        // pipeline would need more.
        RunFrames(10);
        EXPECT_TRUE(run.IsCompleted());
        return run.Result();
    }
};

TEST_F(PipelineTest, AfterAFailureOnlyTheTasksForFailuresRun) {
    auto builder = PipelineBuilder::Create<Journey>();
    const auto first = std::make_shared<Step>("download", OnSuccess);
    // The step that throws counts as failed, so "install" is skipped, while the steps for failures
    // and those marked Always still run. The error shows up in the log and in the final status and
    // is not thrown at the caller.
    builder.AddTask(first)
        .AddTask(std::make_shared<Step>("unpack", OnSuccess, Outcome::Throws))
        .AddTask(std::make_shared<Step>("install", OnSuccess))
        .AddTask(std::make_shared<Step>("report failure", OnFailure))
        .AddTask(std::make_shared<Step>("clean up", Always));
    expectedExceptions = 0;
    EXPECT_EQ(Execute(builder), PipelineStatus::Failed);
    EXPECT_TRUE(first->isPrepared);
    EXPECT_EQ(builder.Context().steps, (std::vector<std::string>{"download", "unpack", "report failure", "clean up"}));
    EXPECT_TRUE(WasLogged("unpack broke"));
}

TEST_F(PipelineTest, AfterCancellationOnlyTheTasksForCancellationRun) {
    auto builder = PipelineBuilder::Create<Journey>();
    // The failure starts "ask to stop", which cancels the pipeline. From then on the next step for
    // failures is skipped, the Always step still runs, and the result is Canceled in spite of the
    // earlier failure.
    builder.AddTask(std::make_shared<Step>("download", OnSuccess, Outcome::Fails))
        .AddTask(std::make_shared<Step>("ask to stop", OnFailure, Outcome::Cancels))
        .AddTask(std::make_shared<Step>("report failure", OnFailure))
        .AddTask(std::make_shared<Step>("undo", OnCancel))
        .AddTask(std::make_shared<Step>("clean up", Always));
    EXPECT_EQ(Execute(builder), PipelineStatus::Canceled);
    EXPECT_EQ(builder.Context().steps, (std::vector<std::string>{"download", "ask to stop", "clean up"}));
}

TEST_F(PipelineTest, AnEmptyPipelineSucceedsAndAFinishedOneCannotRunAgain) {
    auto builder = PipelineBuilder::Create<Journey>();
    const auto pipeline = builder.Build();
    const TaskOf<PipelineStatus> run = pipeline->ExecuteAsync();
    // With no tasks there is nothing to wait for, so the run is complete before any frame.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.Result(), PipelineStatus::Succeeded);
    // Here the error lies in the returned task and appears when its result is read, whereas the
    // executor refuses the pipeline directly on adding.
    EXPECT_THROW(pipeline->ExecuteAsync().Result(), InvalidOperationError);
    EXPECT_THROW(PipelineExecutor::Instance().Add(pipeline), InvalidOperationError);
}

TEST_F(PipelineTest, TheExecutorRunsPipelinesOneAfterAnother) {
    auto first = PipelineBuilder::Create<Journey>();
    first.AddTask(std::make_shared<Step>("first", Always));
    auto second = PipelineBuilder::Create<Journey>(std::make_shared<Journey>());
    second.AddTask(std::make_shared<Step>("second", Always));
    const auto one = first.BuildAndSubmit();
    const auto two = second.BuildAndSubmit();
    // Submitting does not start the second pipeline while the first is still running.
    EXPECT_EQ(two->Status(), PipelineStatus::WaitingToRun);
    RunFrames(1);
    // The first pipeline has a single step that waits one frame, so one frame finishes it, while
    // the second needs some of the three that follow.
    EXPECT_TRUE(one->IsCompleted());
    EXPECT_FALSE(two->IsCompleted());
    RunFrames(3);
    EXPECT_EQ(two->Status(), PipelineStatus::Succeeded);
    EXPECT_FALSE(PipelineExecutor::Instance().IsRunning());
    // One start and one finish for two pipelines: the executor goes on with the next in line and
    // stops when none is left.
    EXPECT_EQ(std::ranges::count(logLines, std::string("Executor: Started.")), 1);
    EXPECT_EQ(std::ranges::count(logLines, std::string("Executor: Finished.")), 1);
}

}  // namespace
