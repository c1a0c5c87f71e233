/*
 * Implements the status changes of a pipeline and the rule for skipping tasks.
 */
#include "dormant/pipeline/pipeline_base.h"

namespace Modules::Arbel::Pipeline {

bool PipelineBase::TrySetWaitingToRun() {
    if (status != PipelineStatus::None) return false;
    status = PipelineStatus::WaitingToRun;
    return true;
}

void PipelineBase::Begin() {
    // `WaitingToRun` passes, as an executor sets it beforehand.
    if (status >= PipelineStatus::Running) throw InvalidOperationError("The pipeline is already awaiting execution.");
    status = PipelineStatus::Running;
}

PipelineStatus PipelineBase::End() {
    // Cancellation outranks failure.
    if (isCancellationRequested) return status = PipelineStatus::Canceled;
    return status = hasFailedTasks ? PipelineStatus::Failed : PipelineStatus::Succeeded;
}

// After both a failure and a cancellation a task needs both flags. `Always` passes, since 7 | 2 is
// 7; `OnSuccess` fails, since 1 | 2 is 3.
bool PipelineUtilities::ShouldRun(const IPipeline& pipeline, PipelineTaskRunCase runCase) {
    const auto has = [runCase](PipelineTaskRunCase flag) { return (runCase | flag) == runCase; };
    if (pipeline.HasFailedTasks() && !has(PipelineTaskRunCase::OnFailure)) return false;
    return !pipeline.IsCancellationRequested() || has(PipelineTaskRunCase::OnCancel);
}

}  // namespace Modules::Arbel::Pipeline
