#pragma once

#include "engine/engine.h"
#include "framework/contracts/sound.h"
#include "puzzle/pipes/liquid_type.h"

namespace Engine {
class ParticleSystem;
}

namespace Drennick {

class LiquidParticle;

/// The parent of a segment's free liquid. It splashes among the drops and gives them the sound of the liquid that
/// most of them are, while they move fast enough.
class LiquidContainer : public Behaviour {
public:
    /// The drops below it when the segment started, collected on first use.
    std::vector<Ref<Transform>>& ParticlesTransforms();
    bool MuteSound() const { return muteSound; }
    void SetMuteSound(bool value) { muteSound = value; }
    Pipes::LiquidType BaseLiquidType() const { return baseLiquidType; }
    float AverageSpeed() const { return averageSpeed; }
    /// The sound key of the free liquid that most drops are.
    static const char* SoundOf(Pipes::LiquidType liquid);

private:
    void OnCreated() override;
    void OnStarted() override { CollectParticles(); }
    void OnFrame() override;
    void OnDestroyed() override;

    void CollectParticles();
    void CheckSound();
    void SwitchSound(Pipes::LiquidType liquid);

    float vfxTimeGap = 0.1f;
    float soundCheckTimeGap = 0.1f;
    Modules::General::SoundHandle liquidSoundWrapper;
    Pipes::LiquidType baseLiquidType = Pipes::LiquidType::None;
    OrderedMap<Pipes::LiquidType, int> countsByType;
    std::vector<Ref<Transform>> particlesTransforms;
    std::vector<Ref<LiquidParticle>> particles;
    bool isCollected = false;
    Ref<ParticleSystem> vfx;
    float lastEmitTime = 0;
    float lastSoundCheckTime = 0;
    float soundThreshold = 0.05f;  ///< Units a second.
    float averageSpeed = 0;
    bool muteSound = false;

    AUTHORED_FIELDS(LiquidContainer, Behaviour, vfxTimeGap, soundCheckTimeGap);
};

}  // namespace Drennick
