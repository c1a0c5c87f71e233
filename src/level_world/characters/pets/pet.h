#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "level_world/objects/level_collectible.h"

/// A flying companion. It hovers in the lobby and on reward screens, and brings a level's hidden coins into view.
class Pet : public Behaviour {
public:
    using Coin = Ref<Drennick::LevelCollectible>;
    enum class PetState { None, FlyingAround, ShootingCoins, PuttingCoins };

    /// A damped point mass; its time unit is one physics step.
    struct PetPhysicPoint {
        void Step();

        Vector3 position{0};
        Vector3 force{0};
        float damping = 0.98f;
        Vector3 velocity{0};
        Vector3 acceleration{0};
    };

    void FlyAround(bool withTrail);
    /// Reveals those of `coins` that are hidden, and ends switched off outside the screen.
    void BringCoins(const std::vector<Coin>& coins, bool firstTime);
    void PlaySpawnAnimation();
    /// Ignored while one is running.
    void BackFlip(float flipHeight);
    void StartTrailVfx();
    void StopTrailVfx();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnPhysicsStep() override;

    void Hover();
    void MoveTowardsTarget(float pull);
    void CheckTarget(float reach);
    void FlyToNextPoint();
    Vector3 NextHoverPoint() const;
    void HeadForNextCoin();
    Coin GetNearestCoin() const;
    void SetFlipOffset(float height);
    void JustPutCoins();
    void FlyAwayShootingMagic();
    void FlyAway(bool shouldGoUp);
    void PetTween_OnUpdate();
    void Shoot(const Coin& coin);
    void DropDeadCoins();

    Ref<ParticleSystem> trailVFX;
    Ref<TrailRenderer> trailRenderer;
    bool isOnUnlockScreen = false;
    PetState state = PetState::None;
    std::vector<Coin> coinsToCollect;
    float shootStartOffset = 3;
    float shootVfxSpeed = 10;
    float flyAroundRadius = 1.2f;
    float flyAroundPower = 0.003f;
    float flyAroundFlipTimeout = 0;
    float lastFlipTime = 0;  ///< Unscaled.
    Vector3 flyAroundCenter{0};
    Vector3 flyAroundNextPoint{0};
    PetPhysicPoint physicPoint;
    Sequence flipSequence;
    Vector3 flipOffset{0};
    float initialY = 0;  ///< At the start of a back-flip.
    bool enableTrail = true;
    Coin targetCoin;
    float flyPower = 0;
    bool isPetOnTop = false;
    std::vector<std::string> soundsList{"pet_moving_0", "pet_moving_1", "pet_moving_2", "pet_moving_3"};

    AUTHORED_FIELDS(Pet, Behaviour, trailVFX, trailRenderer, isOnUnlockScreen, soundsList);
};
