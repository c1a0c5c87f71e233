#pragma once

#include "engine/engine.h"

namespace Engine {

/// Calls `T::Tick` in one phase of each frame, in order of entry, for as long as a component stays active.
/// It lives in a slot. `T` has a `bool isListed` for it.
template <class T, FramePhase phase>
class PhaseList : public Object {
public:
    PhaseList() { Runtime::Current().Phase(phase).Add(this, &PhaseList::Run); }

    void Enter(T& component) {
        if (!std::exchange(component.isListed, true)) components.emplace_back(&component);
    }

private:
    // By index, since a tick may enter others; those are ticked in this frame too.
    void Run() {
        for (std::size_t i = 0; i < components.size(); ++i) {
            T* component = components[i].Get();
            if (component && component->IsActiveAndEnabled()) Guarded(component, [&] { component->Tick(); });
        }
        std::erase_if(components, [](const Ref<T>& component) {
            if (component) component->isListed = component->IsActiveAndEnabled();
            return !component || !component->isListed;
        });
    }

    std::vector<Ref<T>> components;
};

}  // namespace Engine
