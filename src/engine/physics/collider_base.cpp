/*
 * Holds the settings that colliders share and tells the physics world of changes. Setters go
 * through `MarkChanged`, which counts a change of settings and then, through `MarkReshaped`, one
 * of the collider as a whole. Ignored pairs are stored on both colliders, so either can answer.
 */
#include "engine/physics/collider_base.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/query_filter.h"

namespace Engine {

void ColliderBase::SetTrigger(bool value) {
    isTrigger = value;
    MarkChanged();
}

void ColliderBase::SetPhysicsMaterial(const PhysicsMaterial& value) {
    material = value;
    MarkChanged();
}

void ColliderBase::IgnoreCollision(ColliderBase& other, bool ignore) {
    // Asking for the state that already holds changes no revision.
    if (Ignores(other) == ignore) return;
    for (const auto& [one, two] : {std::pair(this, &other), std::pair(&other, this)}) {
        // References that no longer lead to a collider are swept out on the way.
        std::erase_if(one->ignored,
                      [gone = two](const Ref<ColliderBase>& held) { return !held || held.Get() == gone; });
        if (ignore) one->ignored.emplace_back(two);
        one->MarkChanged();
    }
}

bool ColliderBase::Ignores(const ColliderBase& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<ColliderBase>& held) { return held.Get() == &other; });
}

void ColliderBase::MarkChanged() {
    ++settingsRevision;
    MarkReshaped();
}

void ColliderBase::MarkReshaped() {
    ++revision;
    PhysicsWorld::NoteChange();
}

bool QueryFilter::Accepts(const ColliderBase& collider) const {
    return (triggers || !collider.IsTrigger()) && layers.Contains(collider.Layer());
}

}  // namespace Engine
