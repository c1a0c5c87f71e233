#pragma once

#include "engine/render/sprite_renderer.h"
#include "level_world/sand_liquid/liquid_data.h"
#include "level_world/sand_liquid/liquid_source.h"

namespace Engine {
class Rigidbody2D;
}

namespace Drennick {

/// One drop of free liquid: a small 2D body that shrinks over its life, or lives for ever and starts again at its
/// emitter once it has fallen out of the level.
class LiquidParticle : public Behaviour {
public:
    using Info = LiquidSource::LiquidParticleSystemInfo;

    /// Raised whenever any drop is switched off.
    static Event<Ref<LiquidParticle>>& OnComplete();

    /// Speed below which the trail of an endless drop does not stretch.
    float Velocity() const;
    Pipes::LiquidType Liquid() const { return sourceInfo.liquid; }
    const Info& SourceInfo() const { return sourceInfo; }
    const Ref<Transform>& SourceTransform() const { return sourceTransform; }
    Color GetColor() const { return color; }
    bool IsActive() const { return isActive; }

    void Initialize(const Info& info, const LiquidData::LiquidColorInfo& colorInfo, const Ref<Transform>& source);
    void Emit();
    void DisableParticle();
    /// Slows the drop to at most 0.1 units a second.
    void LimitVelocity();

private:
    static constexpr int _interval = 5;  ///< It works in every so-manieth frame.

    void OnCreated() override;
    void OnPhysicsStep() override;

    void UpdateTrail();
    void SetColors(Color lightColor);

    float alphaMultiplier = 1;
    Ref<Transform> trail;
    float minTrailSpeed = 0.35f;
    float maxTrailScale = 5;
    float minY = -100;
    Ref<SpriteRenderer> mainRenderer;
    Ref<SpriteRenderer> volumeRenderer;
    Info sourceInfo;
    Ref<Rigidbody2D> rigidBody;
    Ref<Transform> sourceTransform;
    bool isActive = false;
    float life = 0;  ///< Seconds.
    Ref<SpriteRenderer> trailRenderer;
    Color color;
    bool infinite = false;

    AUTHORED_FIELDS(LiquidParticle, Behaviour, alphaMultiplier, trail, minTrailSpeed, maxTrailScale, minY, mainRenderer,
                    volumeRenderer);
};

}  // namespace Drennick
