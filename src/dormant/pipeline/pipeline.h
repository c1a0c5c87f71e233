/*
 * Ties a queue of tasks to a typed context and runs it as a pipeline. A builder collects tasks,
 * then builds the pipeline and, if asked, submits it to an executor, which later calls
 * `ExecuteAsync`. That call prepares the queued tasks and then takes them off the queue one by
 * one, while the base class keeps the status.
 */
#pragma once

#include "dormant/pipeline/pipeline_executor.h"

namespace Modules::Arbel::Pipeline {

// The virtual base leaves `Pipeline` with a single `IPipeline`, whose methods `PipelineBase`
// implements for both branches.
template <class T>
class IPipelineOf : public virtual IPipeline {
public:
    virtual T& Context() const = 0;
};

template <class TContext, class TPipeline = IPipelineOf<TContext>>
class IPipelineTask {
public:
    virtual ~IPipelineTask() = default;

    // Asked when the task's turn comes, so the answer may still change while it waits in the
    // queue.
    virtual PipelineTaskRunCase RunCase() const = 0;
    virtual PipelineTaskStatus Status() const = 0;
    /// For all queued tasks, before the first of them runs.
    virtual void Prepare(TPipeline& pipeline) = 0;
    // Returning `Failed` or throwing marks the pipeline as failed. `Canceled` as a result does not
    // cancel the pipeline.
    virtual TaskOf<PipelineTaskStatus> ExecuteAsync(TPipeline& pipeline, TContext& context) = 0;
};

/// Runs a queue of tasks over one context, one at a time. It must outlive its run.
template <class T>
class Pipeline : public PipelineBase, public IPipelineOf<T> {
public:
    using Queue = std::deque<std::shared_ptr<IPipelineTask<T>>>;

    Pipeline(std::shared_ptr<T> context, Queue tasks)
        : Pipeline(std::move(context), std::make_shared<Queue>(std::move(tasks))) {}
    /// Shares the queue: what joins it later runs too.
    Pipeline(std::shared_ptr<T> context, std::shared_ptr<Queue> queue)
        : context(std::move(context)), tasksQueue(std::move(queue)) {}

    T& Context() const override { return *context; }

    TaskOf<PipelineStatus> ExecuteAsync() override {
        Begin();
        // Loops over a copy, so a task may add others to the queue while it is being prepared.
        // Those added tasks run, but `Prepare` is not called for them.
        for (const auto& task : Queue(*tasksQueue)) task->Prepare(*this);
        while (!tasksQueue->empty()) {
            const auto task = tasksQueue->front();
            // Removed before it runs; `task` keeps it alive across the await. The loop goes on
            // after a failure or a cancellation, because later tasks may ask to run in those
            // cases.
            tasksQueue->pop_front();
            NoteResult(co_await PipelineUtilities::ExecuteTaskAsync(*this, *task, *context));
        }
        co_return End();
    }

private:
    std::shared_ptr<T> context;
    std::shared_ptr<Queue> tasksQueue;
};

/// All that one builder builds share its queue of tasks.
template <class T>
class PipelineBuilderOf {
public:
    explicit PipelineBuilderOf(std::shared_ptr<T> context) : context(std::move(context)) {}

    T& Context() const { return *context; }
    Ref<PipelineExecutor> Executor() const { return executor; }

    PipelineBuilderOf& SetExecutor(Ref<PipelineExecutor> value) {
        executor = std::move(value);
        return *this;
    }

    PipelineBuilderOf& AddTask(std::shared_ptr<IPipelineTask<T>> task) {
        tasks->push_back(std::move(task));
        return *this;
    }

    // If two pipelines are built from tasks A and B and run in turn, the first takes both and the
    // second finds an empty queue.
    std::shared_ptr<Pipeline<T>> Build() const { return std::make_shared<Pipeline<T>>(context, tasks); }

    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const {
        const std::shared_ptr<Pipeline<T>> pipeline = Build();
        (executor ? *executor : PipelineExecutor::Instance()).Add(pipeline);
        return pipeline;
    }

private:
    using Queue = typename Pipeline<T>::Queue;

    std::shared_ptr<T> context;
    Ref<PipelineExecutor> executor;
    std::shared_ptr<Queue> tasks = std::make_shared<Queue>();
};

struct PipelineBuilder {
    static PipelineBuilderOf<IPipelineContext> Create() {
        return Create<IPipelineContext>(std::make_shared<NullPipelineContext>());
    }

    template <class T>
    static PipelineBuilderOf<T> Create(std::shared_ptr<T> context = std::make_shared<T>()) {
        return PipelineBuilderOf<T>(std::move(context));
    }
};

}  // namespace Modules::Arbel::Pipeline
