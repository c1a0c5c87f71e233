#pragma once

#include <map>

#include "engine/physics/collider_base.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

enum class TouchPhase { Begin, Stay, End };

/// Two colliders that met in a step, as the first of them sees it.
struct Touch {
    Touch Reversed() const { return {other, own, isOverlap, -relativeVelocity, -normal, points}; }

    Ref<ColliderBase> own;
    Ref<ColliderBase> other;
    bool isOverlap = false;
    Vector3 relativeVelocity{};
    Vector3 normal{};
    std::vector<Vector3> points;
};

/// What the 3D and the 2D world share: their place in the frame, who may meet whom, and turning the touches of each
/// step into begin, stay and end. Pairs are told apart by collider, so a shape rebuilt in between keeps its contacts.
class PhysicsWorld : public Object {
public:
    /// Tells both worlds that a collider or a body has changed.
    static void NoteChange();

    /// Catches up with the transforms and colliders. Cheap when nothing has changed.
    void Refresh();

protected:
    PhysicsWorld();

    virtual void Synchronize() = 0;
    virtual void Simulate(float seconds) = 0;
    /// Tells the listeners on the side of `touch.own`.
    virtual void Tell(const Touch& touch, TouchPhase phase) = 0;

    const PhysicsSettings& Settings() const { return *settings; }
    void Enter(ColliderBase& collider);
    void Leave(ColliderBase& collider);
    bool MayMeet(const ColliderBase& a, const ColliderBase& b) const;
    /// False when `collider` may meet nothing in this world, whatever comes near it.
    bool MayMeetAny(const ColliderBase& collider) const { return matrix.MeetsAny(collider.Layer()); }
    /// The first record of a pair in a step holds.
    void Record(Touch touch);

private:
    /// Serials, the lower first.
    using PairKey = std::pair<uint64_t, uint64_t>;

    void Step();
    void Deliver();
    void DeliverPair(PairKey key, const Touch& touch, TouchPhase phase);

    std::shared_ptr<const PhysicsSettings> settings;
    CollisionMatrix matrix;
    std::map<PairKey, Touch> touches;
    std::map<PairKey, Touch> previousTouches;
    uint64_t lastSerial = 0;
    uint64_t seenChanges = 0;
};

}  // namespace Engine
