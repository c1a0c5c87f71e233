#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// One step of a reveal.
class BuilderSequenceStepBase : public Object {
public:
    virtual void Run() = 0;
    /// Comes for every step of a sequence, whether it has run or not.
    virtual void Dispose() {}

    Event<BuilderSequenceStepBase&> Completed;

protected:
    /// Must be the last thing that a step does: what follows may end its life.
    void FireCompletedEvent() { Completed.Raise(*this); }
};

/// A reveal: steps that run strictly one after another, once. Hold it by a `shared_ptr`.
class BuilderSequence : public Object, public std::enable_shared_from_this<BuilderSequence> {
public:
    void AddStep(Callback<> action);
    void AddStep(std::unique_ptr<BuilderSequenceStepBase> step);
    template <class Step, class... Args>
    void Add(Args&&... args) {
        AddStep(std::make_unique<Step>(std::forward<Args>(args)...));
    }

    void Run();
    void Dispose();
    int StepIndex() const { return stepIndex; }

private:
    void AssertNotRunning() const;
    void RunCurrentStep();
    void Step_OnCompleted(BuilderSequenceStepBase& sender);

    std::vector<std::unique_ptr<BuilderSequenceStepBase>> steps;
    int stepIndex = 0;
    bool hasRunStarted = false;
};

}  // namespace Modules::UiKit::Builder
