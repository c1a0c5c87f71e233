#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Drennick::Pipes {

/// The look and rate of a hose's bubbles or streaks.
struct HoseParticleSystemInfo {
    std::shared_ptr<Sprite> sprite;
    float rate = 10;  ///< Particles a second.
    float scale = 0.3f;
    float opacity = 1;
    float spawnRadius = 0.65f;  ///< Spread across the hose.
    bool haveTrail = false;     ///< Streaks instead of sprites.
    std::shared_ptr<Material> trailMaterial;
    bool reverse = false;  ///< Serves liquid that comes in by the hose's free end.

    AUTHORED_RECORD(HoseParticleSystemInfo, sprite, rate, scale, opacity, spawnRadius, haveTrail, trailMaterial,
                    reverse);
};

/// A bubble that runs once along a hose's curve, from where the liquid comes in to where it leaves. Pooled.
class HoseParticle {
public:
    using Line = std::vector<Vector4>;

    /// Raised when any particle has finished its run, for all systems to hear.
    static Event<HoseParticle*>& OnComplete();

    /// Makes the particle's object under `system`.
    explicit HoseParticle(const Ref<Transform>& system);
    virtual ~HoseParticle() = default;
    HoseParticle(const HoseParticle&) = delete;
    HoseParticle& operator=(const HoseParticle&) = delete;

    virtual void Initialize(const HoseParticleSystemInfo& particleSystemInfo);
    /// Sets off from the entry, at a random place across the hose and a random speed.
    void Emit();
    /// Moves on by one frame along `nodes`, the rope's curve in its own frame.
    virtual void UpdateParticle(const Line& nodes, float splineLength);
    /// Off its way and hidden.
    virtual void Reset();

    bool IsActive() const { return isActive; }
    float Progress() const { return progress; }
    const Ref<Transform>& GetTransform() const { return transform; }

protected:
    void TakeSettings(const HoseParticleSystemInfo& particleSystemInfo);
    /// Moves on by a frame's way, and ends the run at the exit.
    void Advance(float splineLength);
    /// The place on the curve at `at` of its length, in the world.
    Vector3 Locate(const Line& nodes, float at) const;
    virtual void UpdatePosition(const Line& nodes, float splineLength);

    Ref<Transform> transform;
    float progress = 0;  ///< 0 at the entry, 1 at the exit.
    bool isActive = false;

private:
    Ref<SpriteRenderer> renderer;
    Vector3 initialLocalPosition{0};
    float radius = 0.65f;
    float baseVelocity = 0.015f;
    float velocity = 0;
    bool reverse = false;
};

/// A hose particle drawn as a short streak that fades towards its tail.
class HoseTrailParticle : public HoseParticle {
public:
    using HoseParticle::HoseParticle;

    void Initialize(const HoseParticleSystemInfo& particleSystemInfo) override;
    void UpdateParticle(const Line& nodes, float splineLength) override;

private:
    static constexpr int trailSegments = 5;
    static constexpr float segmentLength = 0.06f;

    void UpdatePosition(const Line& nodes, float splineLength) override;

    Ref<LineRenderer> renderer;
    std::array<float, trailSegments> progresses{};
    std::array<Vector3, trailSegments> positions{};
};

}  // namespace Drennick::Pipes
