#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit {

/// The little scene behind the shop's slots: the player walks in, greets the seller, and both cheer at each purchase.
class ThreeItemShopView : public Behaviour {
public:
    const Ref<Transform>& CameraAnchor() const { return cameraAnchor; }

    virtual void PlayBuyingAnimation();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    /// Restarts both idle flourishes.
    virtual void ResetVariance();
    /// Now and then, between the two bounds in seconds, triggers a flourish.
    virtual Task LaunchVarianceAnimation(Ref<Animator> animator, float cooldownMin, float cooldownMax);

    void StopVariance();
    static void Trigger(const Ref<Animator>& animator, int id);

    static constexpr int WelcomeId = Animator::StringToHash("Welcome");
    static constexpr int VarianceId = Animator::StringToHash("Variance");
    static constexpr int OnBuyId = Animator::StringToHash("OnBuy");
    static constexpr int IsWalkingId = Animator::StringToHash("IsWalking");

    Ref<Animator> player;
    Ref<Animator> seller;
    Ref<Transform> cameraAnchor;
    Vector3 playerLocalPosition{0};

private:
    void OnArrived();

    std::vector<TaskBase> varianceLoops;

    AUTHORED_FIELDS(ThreeItemShopView, Behaviour, player, seller, cameraAnchor);
};

}  // namespace Modules::UiKit
