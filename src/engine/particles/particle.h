#pragma once

#include "engine/engine.h"

namespace Engine {

class ParticleSystem;

/// One live particle, in the world, or in its system's space when that is `local`.
struct Particle {
    /// From 0 at birth to 1 at death.
    float Progress() const { return Mathf::Clamp01(1 - remainingLifetime / startLifetime); }

    Vector3 position{0};
    Vector3 velocity{0};
    float remainingLifetime = 0;  ///< At 0 it is gone.
    float startLifetime = 1;
    float startSize = 1;  ///< Its width, before the size over life.
    Color startColor = Color::White();
    float rotation = 0;  ///< Degrees, counter-clockwise.
    float spin = 0;      ///< Degrees a second.
    float tumble = 0;    ///< Degrees turned about its own x axis.
    float tumbleSpeed = 0;
    float phase = 0;  ///< Sets its sway apart from the others', in radians.
    bool isInTrigger = false;
};

/// A particle's meeting with a 2D collider, in the world.
struct ParticleHit {
    Ref<SceneObject> object;
    Vector3 intersection{0};
    Vector3 velocity{0};  ///< Before the bounce.
};

/// Implemented by a behaviour to hear of particles, once a frame for each system.
class IParticleListener {
public:
    virtual ~IParticleListener() = default;

    /// On a collider's object, or its body's: particles have hit it. `HitsOn` tells how.
    virtual void OnParticleHit(ParticleSystem& /*system*/) {}
    /// On the system's object: its particles have hit `other`.
    virtual void OnParticleHitOther(SceneObject& /*other*/) {}
    /// On the system's object: the `EnteredParticles` have entered its trigger colliders.
    virtual void OnParticleOverlap() {}
};

/// A number drawn anew for each use. In data: one number, or `[min, max]`.
struct RandomRange {
    static RandomRange FromData(const DataValue& data);

    float Pick() const { return min == max ? min : Random::Range(min, max); }

    float min = 0;
    float max = 0;
};

/// Colours of which each particle takes one. In data: one colour, or a list of them.
struct ColorChoice {
    static ColorChoice FromData(const DataValue& data);

    Color Pick() const { return colors.size() == 1 ? colors.front() : colors[Random::Index(colors.size())]; }

    std::vector<Color> colors{Color::White()};
};

}  // namespace Engine
