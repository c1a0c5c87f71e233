#pragma once

#include "engine/engine.h"

namespace Engine {

/// The world axes that a body may not move along or turn about.
struct BodyConstraints {
    bool positionX = false, positionY = false, positionZ = false;
    bool rotationX = false, rotationY = false, rotationZ = false;

    AUTHORED_RECORD(BodyConstraints, positionX, positionY, positionZ, rotationX, rotationY, rotationZ);
};

/// Lets the 3D solver move its object. A kinematic one is moved by its transform instead.
class Rigidbody final : public Component {
public:
    int ExecutionOrder() const override { return engineOrder; }

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    void SetUseGravity(bool value) { useGravity = value; }
    float Mass() const { return mass; }
    /// `{}` frees every axis.
    void SetConstraints(const BodyConstraints& value) { constraints = value; }

    /// Deactivation, and turning kinematic, stop the body.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = value; }
    /// Radians a second about each world axis.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value) { angularVelocity = value; }

    /// A force or a torque acts during the next step, and does nothing to a kinematic body.
    void AddForce(Vector3 value);
    void AddTorque(Vector3 value);

private:
    friend class Solver3D;

    void OnActivated() override;
    void OnDeactivated() override;
    void Stop();

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    /// Radians a second. It keeps a thin body that is given a hard twist from turning into a blur.
    float maxAngularVelocity = 7;
    BodyConstraints constraints;

    Vector3 velocity{}, angularVelocity{};
    Vector3 force{}, torque{};

    AUTHORED_FIELDS(Rigidbody, Component, isKinematic, useGravity, mass, linearDrag, angularDrag, maxAngularVelocity,
                    constraints);
};

}  // namespace Engine
