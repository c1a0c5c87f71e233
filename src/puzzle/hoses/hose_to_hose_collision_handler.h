#pragma once

#include "engine/physics/listeners.h"

namespace Drennick::Pipes {

class HoseConnector;

/// Lets a dragged hose end bump a free end of another hose out of its way.
class HoseToHoseCollisionHandler : public Behaviour, public IPhysicsListener2D {
public:
    /// Seconds before the next bump counts, once a bump has been answered; 0 is the next frame.
    static constexpr float CollisionFreeTimer = 0;

    /// Away from the bumping end, and what the bumped end calls when it has reacted.
    Event<Vector3, Callback<>> OnCollisionWithAnotherHose;

    /// Another end, dragged, ran into this one at `anotherHosePosition`.
    void CollideWithAnotherHose(Vector3 anotherHosePosition);

    /// This end is a hose's free end.
    bool IsMovable() const;

private:
    void OnCreated() override;
    void OnOverlapBegin(Collider2D& other) override;
    void BlockForAMoment();

    Ref<HoseConnector> connector;
    bool isBlockedForCollision = false;

    AUTHORED_FIELDS(HoseToHoseCollisionHandler, Behaviour);
};

}  // namespace Drennick::Pipes
