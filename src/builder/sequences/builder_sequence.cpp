/*
 * Runs the steps as a chain of completions: when one completes, the index advances and the next,
 * if there is one, starts. A step that completes within its own Run therefore starts its successor
 * inside that call, and the calls nest.
 */
#include "builder/sequences/builder_sequence.h"

#include "builder/sequences/sequence_steps.h"

namespace Modules::UiKit::Builder {

void BuilderSequence::AddStep(Callback<> action) {
    Add<ActionSequenceStep>(std::move(action));
}

void BuilderSequence::AddStep(std::unique_ptr<BuilderSequenceStepBase> step) {
    AssertNotRunning();
    steps.push_back(std::move(step));
}

// The steps are fixed from the first Run on, even after the last has completed.
void BuilderSequence::AssertNotRunning() const {
    if (hasRunStarted) throw InvalidOperationError("The sequence has been run already");
}

void BuilderSequence::Run() {
    AssertNotRunning();
    hasRunStarted = true;
    RunCurrentStep();
}

void BuilderSequence::RunCurrentStep() {
    // The last step of a reveal has the service dispose of this sequence and let go of it.
    const std::shared_ptr<BuilderSequence> held = shared_from_this();
    BuilderSequenceStepBase& step = *steps.at(stepIndex);
    step.Completed.Add(this, &BuilderSequence::Step_OnCompleted);
    step.Run();
}

void BuilderSequence::Step_OnCompleted(BuilderSequenceStepBase& sender) {
    sender.Completed.RemoveAll(this);
    // With three steps the index goes to 1, 2 and then 3, which ends the run.
    if (++stepIndex < std::ssize(steps)) RunCurrentStep();
}

void BuilderSequence::Dispose() {
    for (const auto& step : steps) {
        step->Completed.RemoveAll(this);
        step->Dispose();
    }
}

}  // namespace Modules::UiKit::Builder
