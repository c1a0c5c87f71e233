#pragma once

#include "engine/engine.h"

class b2Body;

namespace Engine {

/// Lets the 2D solver move its object in x, y and about z. A kinematic one is moved by its transform instead.
class Rigidbody2D final : public Component {
public:
    int ExecutionOrder() const override { return engineOrder; }

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    float Mass() const { return mass; }
    void SetLinearDrag(float value);
    void SetGravityScale(float value);

    /// Deactivation stops the body; a velocity set while it is inactive is the one it starts with.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    /// What a touch sees: the solver's velocity, and for a kinematic body also how its transform moves it.
    Vector2 TouchVelocity() const;
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float value);

    /// Acts during the next step. Like an impulse, it does nothing to an inactive or kinematic body.
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);
    void AddImpulseAtPoint(Vector2 impulse, Vector2 worldPoint);

    /// Stops the body until something touches, pushes or re-activates it.
    void Sleep();
    bool IsSleeping() const;

private:
    friend class World2D;

    void OnActivated() override;
    void OnDeactivated() override;

    void ApplySettings();
    void ApplyMass();
    void FollowTransform();
    void MoveTransform();
    /// A kinematic body's speed over the step to come, from where its transform has taken it since the last one.
    void MeasureMotion(float seconds);

    bool isKinematic = false;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;

    b2Body* body = nullptr;
    Vector2 startVelocity{};
    float startAngularVelocity = 0;
    /// The transform's pose when it last agreed with the body's, to tell when somebody else has moved it.
    Vector2 seenPosition{};
    float seenAngle = 0;
    std::optional<Vector2> steppedPosition;
    Vector2 motionVelocity{};

    AUTHORED_FIELDS(Rigidbody2D, Component, isKinematic, mass, linearDrag, angularDrag, gravityScale, freezeRotation);
};

}  // namespace Engine
