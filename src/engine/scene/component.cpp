/*
 * Searches the hierarchy for components, and brings each component's hooks into line with its
 * state. A search always looks at the object itself, then below or above it. `SyncHooks` compares
 * what has been run with what the enabled flag and the object's activity call for, so it may be
 * called at any time and runs only what is due.
 */
#include "engine/scene/component.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Finder {
    bool IsDone() const { return firstOnly && !found.empty(); }

    void LookOn(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (!IsDone() && accepts(component.get())) found.push_back(component.get());
        }
    }

    void LookBelow(const SceneObject& object) {
        for (const Transform* child : object.RawTransform().RawChildren()) {
            if (IsDone()) return;
            // A switched-off child hides its whole subtree, whereas `LookAbove` skips only the
            // switched-off ancestor and goes on upwards.
            if (!includeInactive && !child->RawObject().ActiveSelf()) continue;
            LookOn(child->RawObject());
            LookBelow(child->RawObject());
        }
    }

    void LookAbove(const SceneObject& object) {
        for (const Transform* up = object.RawTransform().RawParent(); up && !IsDone(); up = up->RawParent()) {
            if (includeInactive || up->RawObject().ActiveSelf()) LookOn(up->RawObject());
        }
    }

    Reader::Accepts accepts;
    bool includeInactive;
    bool firstOnly;
    std::vector<Component*> found;
};

constinit std::uint64_t searchCount = 0;

}  // namespace

std::uint64_t SceneEntity::SearchCount() {
    return searchCount;
}

Ref<SceneObject> SceneEntity::GetObject() const {
    return sceneObject;
}

Ref<Transform> SceneEntity::GetTransform() const {
    return sceneObject ? &sceneObject->RawTransform() : nullptr;
}

std::vector<Component*> SceneEntity::Search(Reach reach, bool includeInactive, Reader::Accepts accepts,
                                            bool firstOnly) const {
    ++searchCount;
    const SceneObject& object = *GetObject();
    Finder finder{accepts, includeInactive, firstOnly, {}};
    finder.LookOn(object);
    if (reach == Reach::Down) finder.LookBelow(object);
    if (reach == Reach::Up) finder.LookAbove(object);
    return std::move(finder.found);
}

const std::string& Component::Name() const {
    return GetObject()->Name();
}

std::string Component::Describe() const {
    return sceneObject ? sceneObject->Path() + ":" + Object::Describe() : Object::Describe();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (sceneObject) SyncHooks();
}

// Each hook may change anything, so the state is read anew after it.
void Component::SyncHooks() {
    // A dying component counts as inactive, which is how its last `SyncHooks` comes to run
    // `OnDeactivated`.
    const auto isObjectActive = [this] { return !isDying && sceneObject->ActiveInHierarchy(); };
    if (!isCreated && isObjectActive()) {
        // Set before the hook, so that a nested `SyncHooks` does not create it twice.
        isCreated = true;
        Guarded(this, [this] { OnCreated(); });
    }
    // Worked out after `OnCreated`: if that disables the component, this is false, nothing changes
    // and `OnActivated` does not run.
    const bool shouldBeActivated = enabled && isObjectActive();
    const bool changes = std::exchange(isActivated, shouldBeActivated) != shouldBeActivated;
    BeforeHooks(isObjectActive());
    if (changes) Guarded(this, [&] { shouldBeActivated ? OnActivated() : OnDeactivated(); });
}

void Component::RunDestroyedHook() {
    // Clearing the flag keeps the hook from running twice, and shows `Scene::DestroyObject` that
    // this component is finished.
    if (std::exchange(isCreated, false)) Guarded(this, [this] { OnDestroyed(); });
}

}  // namespace Engine
