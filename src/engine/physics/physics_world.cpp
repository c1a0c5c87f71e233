#include "engine/physics/physics_world.h"

#include "engine/scene/move_count.h"

namespace Engine {
namespace {

struct PhysicsChanges {
    uint64_t count = 0;
};

uint64_t ChangeCount() {
    return Slot<PhysicsChanges>().count + TransformMoveCount();
}

}  // namespace

void PhysicsWorld::NoteChange() {
    ++Slot<PhysicsChanges>().count;
}

PhysicsWorld::PhysicsWorld() : settings(PhysicsSettings::Load()), matrix(*settings) {
    Runtime::Current().Phase(FramePhase::Simulate).Add(this, &PhysicsWorld::Step);
    Runtime::Current().Phase(FramePhase::Contacts).Add(this, &PhysicsWorld::Deliver);
}

void PhysicsWorld::Refresh() {
    if (seenChanges == ChangeCount()) return;
    Synchronize();
    seenChanges = ChangeCount();
}

void PhysicsWorld::Enter(ColliderBase& collider) {
    collider.serial = ++lastSerial;
    NoteChange();
}

void PhysicsWorld::Leave(ColliderBase& collider) {
    collider.serial = 0;
    NoteChange();
}

bool PhysicsWorld::MayMeet(const ColliderBase& a, const ColliderBase& b) const {
    return matrix.Meet(a.Layer(), b.Layer()) && !a.Ignores(b);
}

void PhysicsWorld::Record(Touch touch) {
    if (touch.own->Serial() > touch.other->Serial()) touch = touch.Reversed();
    const PairKey key(touch.own->Serial(), touch.other->Serial());
    touches.try_emplace(key, std::move(touch));
}

void PhysicsWorld::Step() {
    previousTouches = std::exchange(touches, {});
    // Not `Refresh`: a change of layer is not counted, and matters here.
    Synchronize();
    Simulate(Time::Delta());
}

// Ends come first, so that a thing that goes from one partner to the next within a step is never seen with both.
void PhysicsWorld::Deliver() {
    const auto isIn = [](const std::map<PairKey, Touch>& pairs, PairKey key, const Touch& touch) {
        const auto found = pairs.find(key);
        return found != pairs.end() && found->second.isOverlap == touch.isOverlap;
    };
    for (const auto& [key, touch] : previousTouches) {
        if (!isIn(touches, key, touch)) DeliverPair(key, touch, TouchPhase::End);
    }
    for (const auto& [key, touch] : touches) {
        DeliverPair(key, touch, isIn(previousTouches, key, touch) ? TouchPhase::Stay : TouchPhase::Begin);
    }
}

void PhysicsWorld::DeliverPair(PairKey key, const Touch& touch, TouchPhase phase) {
    if (!touch.own || !touch.other || key != PairKey(touch.own->Serial(), touch.other->Serial())) return;
    Tell(touch, phase);
    // The second side hears of it even if the first has just switched its own collider off, as a thing that breaks
    // does.
    if (touch.own && touch.other && touch.other->Serial() == key.second) Tell(touch.Reversed(), phase);
}

}  // namespace Engine
