/*
 * Splits frame time into fixed physics steps and passes each frame's full length to rendering.
 * Nothing runs until `IsStarted` is set, and the physics and render clocks advance separately.
 */
#include "level_world/helpers/update_behaviour.h"

#include "game_services/services_hub.h"

namespace HelperClasses::Projectile {

void UpdateBehaviour::Initialize(float physicsStepTime) {
    PhysicsStepTime = physicsStepTime;
    IsStarted = true;
}

void UpdateBehaviour::OnCreated() {
    TimeService = Kestro::Services::ServicesHub::Instance()->TimeService();
}

void UpdateBehaviour::OnFrame() {
    if (!IsStarted) return;
    const float dt = TimeService->DeltaTime();
    // Time too short for a step carries over: with a step of 0.016, a frame of 0.04 runs two steps
    // and leaves 0.008.
    float accumulated = dt + std::exchange(physicsTimeLeft, 0.0f);
    while (accumulated >= PhysicsStepTime) {
        UpdatePhysics(PhysicsStepTime);
        physicsTime += PhysicsStepTime;  // Read again: a step may change it.
        accumulated -= PhysicsStepTime;
    }
    physicsTimeLeft = accumulated;
    UpdateRender(dt);
    renderTime += dt;
}

}  // namespace HelperClasses::Projectile
