#pragma once

#include "engine/engine.h"
#include "puzzle/pipes/liquid_type.h"

namespace Drennick {

class LiquidParticle;

/// Sprays drops along its own -x, and reuses those that have died.
class LiquidSource : public Behaviour {
public:
    /// A stream of drops.
    struct LiquidParticleSystemInfo {
        Ref<SceneObject> particle;
        Pipes::LiquidType liquid = Pipes::LiquidType::Water;
        int colorIndex = 0;  ///< Into the liquid's base colours; below 0, each drop takes one by chance.
        float rate = 0;
        float speed = 0;
        float angleVariance = 0;  ///< The whole fan, in degrees.
        float life = 0;           ///< With 0 or infinity a drop never dies.
        float startScale = 1;
        float endScale = 1;
        float spawnRadius = 0;
        float additionalGravity = 0;  ///< A force on the drops that never die.

        AUTHORED_RECORD(LiquidParticleSystemInfo, particle, liquid, colorIndex, rate, speed, angleVariance, life,
                        startScale, endScale, spawnRadius, additionalGravity);
    };

    /// Emits only if it is on screen now.
    void Play();
    void Stop() { isEmitting = false; }
    /// Disables every drop that it has made.
    void Reset();
    /// Sprays out a drop that was caught elsewhere, without taking it over.
    void TransferParticle(const Ref<LiquidParticle>& particle);
    void SetConverterLiquid(Pipes::LiquidType value) { converterLiquid = value; }
    bool IsEmitting() const { return isEmitting; }
    /// The drops that it has made, alive or waiting to be reused.
    const std::vector<Ref<LiquidParticle>>& Particles() const { return particles; }

private:
    static constexpr int _interval = 10;  ///< It works in every so-manieth frame.

    void OnCreated() override;
    void OnDestroyed() override;
    void OnPhysicsStep() override;

    void EmitOne();
    /// With this source's own stream and colours.
    void Initialize(const Ref<LiquidParticle>& particle);
    Ref<Transform> Container();
    void Recycle(Ref<LiquidParticle> particle);
    Vector2 ViewportPosition() const;

    Ref<Transform> particlesContainer;  ///< Unset: the active segment's liquid container.
    LiquidParticleSystemInfo particleSystemInfo;
    std::vector<Ref<LiquidParticle>> particles;
    std::vector<Ref<LiquidParticle>> freeParticles;
    bool isEmitting = false;
    float secondsSinceEmit = 0;
    Pipes::LiquidType converterLiquid = Pipes::LiquidType::None;

    AUTHORED_FIELDS(LiquidSource, Behaviour, particlesContainer, particleSystemInfo);
};

}  // namespace Drennick
