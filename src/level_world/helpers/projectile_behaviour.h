#pragma once

#include "level_world/helpers/update_behaviour.h"
#include "level_world/input_camera/sphere_cast_provider.h"

namespace HelperClasses::Projectile {

/// Flies from where it was shot along a ballistic arc worked out from the launch, and reports what each physics
/// step's path crosses. A hit does not stop it.
class ProjectileBehaviour : public UpdateBehaviour {
public:
    Event<const Ref<ProjectileBehaviour>&, const std::vector<HitTestResult>&> OnHitCollider;

    /// `velocity` in units a second, `gravity` in units a second squared (negative pulls down). Stops the clocks
    /// until the shot. The provider, when given, must outlive the flight.
    void Initialize(float velocity, IHitTestProvider* hitTestProvider = nullptr, float gravity = -9.8f,
                    float physicsStepTime = 0.016f);
    /// From the object's present pose.
    void Shoot();
    Vector3 CalcPosition(float time) const {
        return CalcPosition(initialPosition, initialRotation, time, velocity, gravity);
    }
    /// Where a shot from `position`, turned by `eulerAngles` in degrees, is after `time` seconds. The pitch (x) lifts
    /// or lowers the launch, the yaw (y) and roll (z) turn the whole arc.
    static Vector3 CalcPosition(Vector3 position, Vector3 eulerAngles, float time, float velocity, float gravity);

    Vector3 InitialPosition() const { return initialPosition; }
    Vector3 InitialRotation() const { return initialRotation; }

protected:
    void UpdatePhysics(float stepTime) override;
    void UpdateRender(float stepTime) override;
    void OnDestroyed() override;

    Vector3 Position{0};
    Vector3 Rotation{0};  ///< Euler degrees.

private:
    IHitTestProvider* hitTestProvider = nullptr;
    float velocity = 0;
    float gravity = -9.8f;
    Vector3 initialPosition{0};
    Vector3 initialRotation{0};

    AUTHORED_FIELDS(ProjectileBehaviour, UpdateBehaviour);
};

/// A projectile that keeps facing the way it flies.
class OrientedProjectileBehaviour : public ProjectileBehaviour {
protected:
    void UpdatePhysics(float stepTime) override;
    void UpdateRender(float stepTime) override;

    AUTHORED_FIELDS(OrientedProjectileBehaviour, ProjectileBehaviour);
};

}  // namespace HelperClasses::Projectile
