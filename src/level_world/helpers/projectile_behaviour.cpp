/*
 * Moves a projectile along a closed-form arc instead of adding up speed. `Initialize` sets the
 * launch values and `Shoot` records the pose and starts the clocks; physics steps then sweep for
 * hits, while frames place the transform by the render clock. `Position` and `Rotation` hold the
 * physics state, apart from what is drawn.
 */
#include "level_world/helpers/projectile_behaviour.h"

namespace HelperClasses::Projectile {

void ProjectileBehaviour::Initialize(float velocity, IHitTestProvider* hitTestProvider, float gravity,
                                     float physicsStepTime) {
    this->velocity = velocity;
    this->hitTestProvider = hitTestProvider;
    this->gravity = gravity;
    PhysicsStepTime = physicsStepTime;
    IsStarted = false;
}

void ProjectileBehaviour::Shoot() {
    initialPosition = GetTransform()->Position();
    initialRotation = GetTransform()->EulerAngles();
    Rotation = initialRotation;
    Position = initialPosition;
    IsStarted = true;
}

Vector3 ProjectileBehaviour::CalcPosition(Vector3 position, Vector3 eulerAngles, float time, float velocity,
                                          float gravity) {
    const float pitch = glm::radians(eulerAngles.x);
    // A positive pitch points down, hence the minus. At pitch -30, velocity 10, gravity -9.8 and 1
    // second, y = -4.9 + 5 = 0.1 and z is about 8.66.
    const Vector3 local{0, 0.5f * gravity * time * time - std::sin(pitch) * velocity * time,
                        std::cos(pitch) * velocity * time};
    // The local arc already contains the pitch, so only yaw and roll turn it here.
    return position + FromEuler({0, eulerAngles.y, eulerAngles.z}) * local;
}

void ProjectileBehaviour::UpdatePhysics(float) {
    // The base class advances the clock after this call, so this is the time at the start of the
    // step.
    const Vector3 next = CalcPosition(PhysicsTime());
    if (hitTestProvider) {
        const std::vector<HitTestResult> hits = hitTestProvider->Cast(Position, next - Position);
        if (!hits.empty()) OnHitCollider.Raise(this, hits);
    }
    Position = next;
}

void ProjectileBehaviour::UpdateRender(float) {
    GetTransform()->SetPosition(CalcPosition(RenderTime()));
}

void ProjectileBehaviour::OnDestroyed() {
    // Leaves the object at the last physics step, since the drawn pose follows another clock.
    GetTransform()->SetPosition(Position);
    GetTransform()->SetEulerAngles(Rotation);
}

void OrientedProjectileBehaviour::UpdatePhysics(float stepTime) {
    ProjectileBehaviour::UpdatePhysics(stepTime);
    // The base call has just moved `Position` to the present time, so the difference to one step
    // later gives the heading.
    Rotation = ToEuler(LookRotation(CalcPosition(PhysicsTime() + stepTime) - Position));
}

void OrientedProjectileBehaviour::UpdateRender(float stepTime) {
    ProjectileBehaviour::UpdateRender(stepTime);
    const Ref<Transform> transform = GetTransform();
    transform->SetRotation(LookRotation(CalcPosition(RenderTime() + stepTime) - transform->Position()));
}

}  // namespace HelperClasses::Projectile
