#pragma once

#include "engine/engine.h"

namespace Kestro::Services {
class ITimeService;
}

namespace HelperClasses::Projectile {

/// Runs its physics in whole steps of its own length, whatever the frame rate, and renders once a frame.
class UpdateBehaviour : public Behaviour {
public:
    float PhysicsTime() const { return physicsTime; }
    float RenderTime() const { return renderTime; }
    /// Starts the clocks. `physicsStepTime` is in seconds and must be above 0.
    void Initialize(float physicsStepTime);

protected:
    void OnCreated() override;
    void OnFrame() override;

    virtual void UpdatePhysics(float stepTime) = 0;
    virtual void UpdateRender(float stepTime) = 0;

    Ref<Kestro::Services::ITimeService> TimeService;
    float PhysicsStepTime = 0;
    bool IsStarted = false;

private:
    float physicsTime = 0;
    float renderTime = 0;
    float physicsTimeLeft = 0;

    AUTHORED_FIELDS(UpdateBehaviour, Behaviour);
};

}  // namespace HelperClasses::Projectile
