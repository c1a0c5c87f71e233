/*
 * Gathers forces and torques for the solver's next step, refuses them while the body is kinematic,
 * and clears its motion on deactivation or on turning kinematic.
 */
#include "engine/physics/3d/rigidbody.h"

#include "engine/physics/3d/world_3d.h"

namespace Engine {

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) Stop();
}

void Rigidbody::AddForce(Vector3 value) {
    if (!isKinematic) force += value;
}

void Rigidbody::AddTorque(Vector3 value) {
    if (!isKinematic) torque += value;
}

void Rigidbody::OnActivated() {
    Slot<World3D>().Add(*this);
}

void Rigidbody::OnDeactivated() {
    Slot<World3D>().Remove(*this);
    Stop();
}

// Pending forces go too, so none gathered before acts later.
void Rigidbody::Stop() {
    velocity = angularVelocity = force = torque = Vector3(0);
}

}  // namespace Engine
