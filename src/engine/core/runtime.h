#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace Engine {

/// The steps of a frame, in order. The four physics phases run once for each physics step that is due.
enum class FramePhase {
    Begin,
    Start,
    PhysicsStep,
    Simulate,
    Contacts,
    PhysicsTasks,
    Pointer,
    Frame,
    Tasks,
    Tweens,
    Animators,
    LateFrame,
    LateTweens,
    Particles,
    Destruction,
    Layout,
    BeforeDraw,
    Draw,
    EndOfFrame,
    LateDestruction,
    Count
};
ENUM_NAMES(FramePhase, Begin, Start, PhysicsStep, Simulate, Contacts, PhysicsTasks, Pointer, Frame, Tasks, Tweens,
           Animators, LateFrame, LateTweens, Particles, Destruction, Layout, BeforeDraw, Draw, EndOfFrame,
           LateDestruction);

/// The one running world: it runs the frames and owns all process-wide state. A new one shares nothing with the last.
class Runtime final : public Object {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    ~Runtime() override;

    static Runtime& Current();
    static bool Exists();

    /// Runs one frame, `realDelta` seconds after the last.
    void RunFrame(float realDelta);

    /// Each handler is guarded on its own: one that throws is logged, and the frame goes on.
    Event<>& Phase(FramePhase phase) { return phases.at(static_cast<std::size_t>(phase)); }

    /// Runs `work` on the main thread at the start of the next frame. Safe on any thread.
    void Post(Callback<> work);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    /// Raises `BackgroundChanged` on a change, then `Saving` when going to the background.
    void SetInBackground(bool value);
    bool IsInBackground() const { return inBackground; }

    /// Asks whoever runs the frames to stop and call `Quit`.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Raises `Quitting`, `Closing` and `Saving`, once. Memory is freed only with the runtime.
    void Quit();
    bool IsQuitting() const { return quitting; }

    /// Logs an exception that nobody else can handle, with the object that it came from.
    void Report(const std::exception_ptr& error, const Object* source);
    int ExceptionCount() const { return exceptionCount; }

    Event<bool> BackgroundChanged;
    Event<> Quitting;  ///< The quit hook: everything is still alive.
    Event<> Closing;   ///< The scene runs its last hooks here.
    Event<> Saving;    ///< The preference store is written here.

private:
    template <class T>
    friend T& Slot();

    struct HeldSlot {
        std::size_t index;
        void (*release)(void*);
    };

    static std::size_t NewSlotIndex();
    void* MakeSlot(std::size_t index, void* (*make)(), void (*release)(void*));
    void ReleaseSlots();
    void RunPosted();
    void RunPhases(FramePhase first, FramePhase last);

    static constexpr std::size_t maxSlots = 1024;

    std::array<std::atomic<void*>, maxSlots> slots{};
    std::vector<HeldSlot> slotOrder;
    std::recursive_mutex slotMutex;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Count)> phases;
    std::vector<Callback<>> posted;
    std::mutex postMutex;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> exceptionCount = 0;
    std::atomic<bool> quitRequested = false;
    bool inBackground = false;
    bool quitting = false;
};

/// The runtime's one `T`, made on first use and released in reverse order of making. This is where statics go.
template <class T>
T& Slot() {
    static const std::size_t index = Runtime::NewSlotIndex();
    Runtime& runtime = Runtime::Current();
    void* held = runtime.slots[index];
    if (!held) {
        held = runtime.MakeSlot(
            index, []() -> void* { return new T(); }, [](void* slot) { delete static_cast<T*>(slot); });
    }
    return *static_cast<T*>(held);
}

/// The owner of what must last as long as the app.
inline Owner AppLifetime() {
    return &Runtime::Current();
}

/// Runs `work`; an exception is logged with `source` and goes no further.
template <class Work>
void Guarded(const Object* source, Work&& work) {
    const std::shared_ptr<Life> life = source ? source->GetLife() : nullptr;
    try {
        work();
    } catch (...) {
        Runtime::Current().Report(std::current_exception(), life ? life->object.load() : nullptr);
    }
}

/// Raises an event with each handler guarded on its own.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    for (const auto& handler : event.Snapshot()) Guarded(handler.GetOwner(), [&] { handler(args...); });
}

}  // namespace Engine
