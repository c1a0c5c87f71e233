/*
 * Drives the frame and holds the state that lives as long as the runtime. `RunFrame` runs posted
 * work, then raises the phases in enum order, repeating the physics group while the clock has a
 * step due, and `RunPhases` marks the end of each for `FrameCosts`. `MakeSlot` records each slot
 * in `slotOrder`, which the destructor unwinds from the back once `Quit` has raised its events and
 * the handlers are cleared.
 */
#include "engine/core/runtime.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/frame_costs.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constinit Runtime* current = nullptr;
constinit std::atomic<std::size_t> slotCount = 0;

}  // namespace

Runtime::Runtime() {
    if (current) throw InvalidOperationError("Only one runtime can run at a time");
    // Must come before the log is made, as `Slot` goes through `Current`.
    current = this;
    Log::ErrorCount();  // Makes the log first, so that it is released last.
}

Runtime::~Runtime() {
    Quit();
    for (Event<>& phase : phases) phase.Clear();
    for (Event<>* event : {&Quitting, &Closing, &Saving}) event->Clear();
    BackgroundChanged.Clear();
    ReleaseSlots();
    // Comes last, because destructors of slots may still call `Current`.
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw InvalidOperationError("No runtime is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::RunFrame(float realDelta) {
    FrameCosts& costs = Slot<FrameCosts>();
    costs.BeginFrame();
    GameClock& clock = Slot<GameClock>();
    clock.BeginFrame(realDelta);
    // Its time counts towards `Begin`, the first phase to end after the costs' `BeginFrame`.
    RunPosted();
    RunPhases(FramePhase::Begin, FramePhase::Start);
    while (clock.BeginPhysicsStep()) RunPhases(FramePhase::PhysicsStep, FramePhase::PhysicsTasks);
    RunPhases(FramePhase::Pointer, FramePhase::LateDestruction);
    costs.EndFrame(Time::FrameCount());
}

void Runtime::RunPhases(FramePhase first, FramePhase last) {
    FrameCosts& costs = Slot<FrameCosts>();
    for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i) {
        RaiseGuarded(phases[i]);
        costs.EndPhase(static_cast<FramePhase>(i));
    }
}

void Runtime::Post(Callback<> work) {
    const std::lock_guard lock(postMutex);
    posted.push_back(std::move(work));
}

void Runtime::RunPosted() {
    std::unique_lock lock(postMutex);
    const std::vector<Callback<>> due = std::exchange(posted, {});
    // Released before the work runs, so that work may call `Post` itself. What it posts waits for
    // the next frame.
    lock.unlock();
    for (const Callback<>& work : due) Guarded(work.GetOwner(), work);
}

void Runtime::SetInBackground(bool value) {
    // `Quit` raises `Saving` itself, so changes after it are ignored.
    if (inBackground == value || quitting) return;
    inBackground = value;
    RaiseGuarded(BackgroundChanged, value);
    if (value) RaiseGuarded(Saving);
}

void Runtime::Quit() {
    // The flag is set before the events, so a handler that calls `Quit` again returns here.
    if (std::exchange(quitting, true)) return;
    RaiseGuarded(Quitting);
    RaiseGuarded(Closing);
    RaiseGuarded(Saving);
}

void Runtime::Report(const std::exception_ptr& error, const Object* source) {
    ++exceptionCount;
    Log::Error("Exception" + (source ? " in " + source->Describe() : "") + ": " + MessageOf(error));
}

std::size_t Runtime::NewSlotIndex() {
    // `Slot` keeps the index in a static, so a type has the same one in every later runtime.
    const std::size_t index = slotCount++;
    if (index >= maxSlots) throw InvalidOperationError("Too many runtime slots");
    return index;
}

void* Runtime::MakeSlot(std::size_t index, void* (*make)(), void (*release)(void*)) {
    const std::lock_guard lock(slotMutex);
    // `Slot` looks without the lock, so another thread may have made the object in the meantime.
    if (void* made = slots[index]) return made;
    slots[index] = make();
    // Recorded after `make`, so a slot that the constructor asked for stands earlier in the list
    // and is released later.
    slotOrder.push_back({index, release});
    return slots[index];
}

// A destructor may ask for a slot that is already gone; it gets a new one, which this loop then releases too.
void Runtime::ReleaseSlots() {
    while (!slotOrder.empty()) {
        // A copy, taken off the list before the release, because a destructor may append to
        // `slotOrder`.
        const HeldSlot last = slotOrder.back();
        slotOrder.pop_back();
        last.release(slots[last.index].exchange(nullptr));
    }
}

}  // namespace Engine
