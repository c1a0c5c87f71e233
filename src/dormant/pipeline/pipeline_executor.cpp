/*
 * Drains a queue of pipelines in one background loop, which `Add` starts when none is running.
 */
#include "dormant/pipeline/pipeline_executor.h"

namespace Modules::Arbel::Pipeline {

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline) {
    // Refuses a pipeline that was queued before or has already begun.
    if (!pipeline->TrySetWaitingToRun()) {
        throw InvalidOperationError("The pipeline is already added to another pipeline executor");
    }
    pipelines.push_back(std::move(pipeline));
    Execute();
}

void PipelineExecutor::Execute() {
    if (isRunning || pipelines.empty()) return;
    Log::Info("Executor: Started.");
    // Set before the loop starts, so that an `Add` made during the run only queues.
    isRunning = true;
    RunTask(this, ExecuteInternal());
}

Task PipelineExecutor::ExecuteInternal() {
    while (!pipelines.empty()) {
        const std::shared_ptr<PipelineBase> pipeline = pipelines.front();
        pipelines.pop_front();
        // An error that leaves one pipeline is logged here and does not stop those behind it.
        try {
            co_await pipeline->ExecuteAsync();
        } catch (...) {
            LogException(std::current_exception());
        }
        co_await NextFrame();
    }
    Log::Info("Executor: Finished.");
    isRunning = false;
}

}  // namespace Modules::Arbel::Pipeline
