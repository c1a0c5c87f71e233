/*
 * Defines the states, interfaces and shared bookkeeping of pipelines, and the wrapper that runs a
 * single task. A pipeline moves from `None`, by way of `WaitingToRun` if an executor takes it, to
 * `Running` and then to one of three final states. Task failures and cancel requests are only
 * noted as flags during the run; `End` turns them into the final status.
 */
#pragma once

#include "dormant/errors.h"

namespace Modules::Arbel::Pipeline {

// The order matters: `Begin` refuses everything from `Running` on, and `IsCompleted` accepts
// everything from `Succeeded` on.
enum class PipelineStatus { None = 0, WaitingToRun = 1, Running = 2, Succeeded = 3, Failed = 4, Canceled = 5 };
enum class PipelineTaskStatus { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };

/// When a task still runs. While all is well every task does, with or without `OnSuccess`.
enum class PipelineTaskRunCase { None = 0, OnSuccess = 1, OnFailure = 2, OnCancel = 4, Always = 7 };

constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase a, PipelineTaskRunCase b) {
    return static_cast<PipelineTaskRunCase>(static_cast<int>(a) | static_cast<int>(b));
}

class IPipelineContext {
public:
    virtual ~IPipelineContext() = default;
};

class NullPipelineContext : public IPipelineContext {};

class IPipeline {
public:
    virtual ~IPipeline() = default;

    virtual PipelineStatus Status() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    virtual bool HasFailedTasks() const = 0;
    // Only stores the error. The pipeline fails through a task result of `Failed`, not through
    // this call.
    virtual void RegisterException(std::exception_ptr error) = 0;
    /// Lets the running task finish.
    virtual void Cancel() = 0;
};

class IExecutablePipeline : public virtual IPipeline {
public:
    virtual TaskOf<PipelineStatus> ExecuteAsync() = 0;
};

/// The state of a pipeline, which runs once.
class PipelineBase : public IExecutablePipeline {
public:
    PipelineStatus Status() const override { return status; }
    // Sets the status without the checks that `Begin` and `TrySetWaitingToRun` make.
    void SetStatus(PipelineStatus value) { status = value; }
    bool IsCompleted() const override { return status >= PipelineStatus::Succeeded; }
    bool IsCancellationRequested() const override { return isCancellationRequested; }
    bool HasFailedTasks() const override { return hasFailedTasks; }
    void RegisterException(std::exception_ptr error) override { exceptions.push_back(std::move(error)); }
    // Only sets a flag, which is looked at before each task and in `End`. The status stays as it
    // is until then.
    void Cancel() override { isCancellationRequested = true; }

    AggregateError Exceptions() const { return AggregateError(exceptions); }
    bool TrySetWaitingToRun();

protected:
    void Begin();
    // Once set, the flag stays set, whatever later tasks return.
    void NoteResult(PipelineTaskStatus result) { hasFailedTasks |= result == PipelineTaskStatus::Failed; }
    PipelineStatus End();

private:
    PipelineStatus status = PipelineStatus::None;
    bool isCancellationRequested = false;
    bool hasFailedTasks = false;
    ErrorList exceptions;
};

namespace PipelineUtilities {

bool ShouldRun(const IPipeline& pipeline, PipelineTaskRunCase runCase);

/// `None` for a task that is skipped. An error is logged, registered with the pipeline and counted as `Failed`.
template <class TPipeline, class TTask, class TContext>
TaskOf<PipelineTaskStatus> ExecuteTaskAsync(TPipeline& pipeline, TTask& task, TContext& context) {
    if (!ShouldRun(pipeline, task.RunCase())) co_return PipelineTaskStatus::None;
    try {
        // The await has to be inside the `try`, or errors thrown after the task suspends would
        // escape to the pipeline and end its loop.
        co_return co_await task.ExecuteAsync(pipeline, context);
    } catch (...) {
        LogException(std::current_exception());
        pipeline.RegisterException(std::current_exception());
    }
    co_return PipelineTaskStatus::Failed;
}

}  // namespace PipelineUtilities
}  // namespace Modules::Arbel::Pipeline
