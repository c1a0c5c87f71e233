#pragma once

#include "engine/engine.h"
#include "engine/particles/particle.h"
#include "engine/physics/listeners.h"
#include "engine/tween/tween.h"

namespace Kestro::Services {
class IVibrationService;
}

namespace Drennick {

enum class ObjectType { None, Mud, Bottle, Chicken, Duck };
ENUM_NAMES(ObjectType, None, Mud, Bottle, Chicken, Duck);

/// Something breakable: it swaps its intact version for loose pieces, which must be active in the template.
class LevelObjectDestructionHandler : public Behaviour, public IPhysicsListener2D, public IParticleListener {
public:
    /// Remembers where a piece belongs, and may shrink it away once it shows.
    class ShatteredObjectController : public Behaviour {
    public:
        void Init(bool shouldDownscale);
        void Reset();

    private:
        void OnActivated() override;
        void OnDeactivated() override { scaleTween.Kill(); }

        Vector3 defaultPosition{0};
        Quaternion defaultRotation;
        Vector3 startScale{1};
        bool shouldScaleDown = false;
        Tween scaleTween;

        AUTHORED_FIELDS(ShatteredObjectController, Behaviour);
    };

    /// Raised when a hit or the finger breaks it, but not by `Break`.
    Event<Ref<LevelObjectDestructionHandler>> OnDestroyed;

    /// Breaks it as a hit would, without a push.
    void DestroyObject() { TryCollide({}); }
    /// Bursts it upwards, silently, even while it is locked.
    void Break();
    void Reset();

    bool IsLockedForCollision() const { return isLockedForCollision; }
    void SetIsLockedForCollision(bool value) { isLockedForCollision = value; }
    Ref<SceneObject> MainObject() const { return mainObject; }
    /// The sound key of breaking an object of the type, or nothing.
    static const char* BreakSound(ObjectType type);

private:
    struct Push {
        Vector2 point;
        Vector2 direction;
        float force;
    };

    void OnCreated() override;
    void OnFrame() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnParticleHit(ParticleSystem& system) override;

    void AddController(const Ref<SceneObject>& object, bool shouldDownscale);
    void ThemeHiddenPieces();
    void ShowPieces(bool value);
    void TryCollide(std::optional<Push> push);
    void PlayBreakEffect();
    void AddImpulse(Vector2 point, Vector2 direction, float force);

    ObjectType objectType = ObjectType::None;
    float minForceToBreak = 10;  ///< The speed that a hit must reach.
    Ref<SceneObject> activeRoot;
    Ref<SceneObject> shatteredRoot;
    Ref<SceneObject> collisionEffect;
    bool shouldScaleDownParts = false;
    bool shouldAddImpulse = true;
    Ref<SceneObject> mainObject;
    float impulseMultiplier = 1;
    bool isBroken = false;
    Ref<Collider2D> objectCollider;
    Ref<Kestro::Services::IVibrationService> vibration;
    std::vector<Ref<ShatteredObjectController>> shatteredObjects;
    bool isLockedForCollision = false;

    AUTHORED_FIELDS(LevelObjectDestructionHandler, Behaviour, objectType, minForceToBreak, activeRoot, shatteredRoot,
                    collisionEffect, shouldScaleDownParts, shouldAddImpulse, mainObject, impulseMultiplier);
};

}  // namespace Drennick
