/*
 * Declares the executor that queues pipelines and runs them in the order they were added.
 */
#pragma once

#include "dormant/pipeline/pipeline_base.h"

namespace Modules::Arbel::Pipeline {

template <class T>
class IPipelineExecutor {
public:
    virtual ~IPipelineExecutor() = default;

    virtual bool IsRunning() const = 0;
    virtual void Add(std::shared_ptr<T> pipeline) = 0;
};

/// Runs pipelines strictly one after another, whatever their outcome.
class PipelineExecutor : public Object, public IPipelineExecutor<PipelineBase> {
public:
    static PipelineExecutor& Instance() { return Slot<PipelineExecutor>(); }

    bool IsRunning() const override { return isRunning; }
    void Add(std::shared_ptr<PipelineBase> pipeline) override;
    void Execute();

private:
    Task ExecuteInternal();

    // Holds only those still waiting; the one that runs has been taken out.
    std::deque<std::shared_ptr<PipelineBase>> pipelines;
    // Stays true between pipelines too, until the loop finds the queue empty.
    bool isRunning = false;
};

}  // namespace Modules::Arbel::Pipeline
