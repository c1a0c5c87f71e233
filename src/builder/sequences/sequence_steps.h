/*
 * Declares general steps for reveals. They share the contract of Run, Completed and Dispose; those
 * that wait for the hub also share a link to it and a Finish that unsubscribes before completing.
 */
#pragma once

#include "builder/sequences/builder_sequence.h"
#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

class ItemGroup;
class LocationController;

// Completes before Run returns, so the next step does not wait for work that the action leaves
// running.
class ActionSequenceStep : public BuilderSequenceStepBase {
public:
    explicit ActionSequenceStep(Callback<> action) : action(std::move(action)) {}
    void Run() override;

private:
    Callback<> action;
};

/// Waits in scaled time.
class WaitForTimeSequenceStep : public BuilderSequenceStepBase {
public:
    explicit WaitForTimeSequenceStep(float seconds) : timeToWaitFor(seconds) {}
    void Run() override;
    void Dispose() override;

private:
    float timeToWaitFor;
};

/// A step that waits for one of the builder's events.
class ListeningSequenceStep : public BuilderSequenceStepBase {
public:
    void Dispose() override { events.Leave(this); }

protected:
    /// Stops listening, and completes.
    void Finish();

    HubLink events;
};

// Completes at the next finished camera move; the event names no move, so one started elsewhere
// counts too.
class MoveCameraSequenceStep : public ListeningSequenceStep {
public:
    // The transform's pose is copied here, so if the target moves before Run, the camera still
    // goes to the old pose.
    explicit MoveCameraSequenceStep(const Ref<Transform>& target) : startInfo(target) {}
    explicit MoveCameraSequenceStep(CameraAnchorInfo target) : startInfo(std::move(target)) {}
    explicit MoveCameraSequenceStep(CameraMoveStartInfo startInfo) : startInfo(std::move(startInfo)) {}
    void Run() override;

private:
    CameraMoveStartInfo startInfo;
};

// Completes at the first item unlocked after Run, whichever item that is.
class WaitForItemUnlockSequenceStep : public ListeningSequenceStep {
public:
    void Run() override;
};

/// Flies to a locked location and has it reveal itself.
class ShowNewLocationSequenceStep : public ListeningSequenceStep {
public:
    explicit ShowNewLocationSequenceStep(Ref<LocationController> location);
    void Run() override;

private:
    void BuilderEvents_OnLocationCameraFinished();
    void ShowUnlockVisual();

    Ref<LocationController> location;
};

/// Crumbles an item's ruin.
class DestroyZeroBuildingSequenceStep : public BuilderSequenceStepBase {
public:
    explicit DestroyZeroBuildingSequenceStep(Ref<ItemGroup> itemGroup) : itemGroup(std::move(itemGroup)) {}
    void Run() override;

private:
    Ref<ItemGroup> itemGroup;
};

}  // namespace Modules::UiKit::Builder
