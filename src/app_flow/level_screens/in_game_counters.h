#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Kestro::Gui {

/// A HUD counter that slides in while collected items fly to it. Its value runs ahead of the stored balance.
class InGameFakeCounter : public Behaviour {
public:
    /// One more item is on its way.
    void Show();
    /// Does nothing while an item is still flying.
    void Hide();
    void SetBaseValue(int value);
    void Disable();

    /// In the UI camera's world.
    virtual Vector3 FlyTarget() { return GetTransform()->Position(); }
    /// One item has arrived.
    virtual void Earn() { Receive(1); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void ShowIncreaseAnimation(int /*increment*/) {}
    virtual void UpdateGraphics() {}
    void Receive(int worth);
    /// Where a part of the counter is once the counter has slid in.
    Vector3 RestingPosition(const Ref<Transform>& part) const;

    int itemsFlying = 0;
    int fakeValue = 0;

private:
    void OnLevelStarted();
    Tween SlideTo(float localX);
    void StopTweens();

    float hideOffset = 150;
    float showTime = 0.55f;
    int savedFakeValue = 0;
    float originalLocalX = 0;
    Tween slide;

    AUTHORED_FIELDS(InGameFakeCounter, Behaviour, hideOffset, showTime);
};

class InGameCoinsCounter : public InGameFakeCounter {
public:
    Vector3 FlyTarget() override;
    void Earn() override;

private:
    void ShowIncreaseAnimation(int increment) override;
    void UpdateGraphics() override { ShowAmount(fakeValue); }
    void ShowAmount(int amount);

    Ref<Text> moneyLabel;
    Ref<Transform> flyTarget;
    std::optional<Vector3> originalTargetPosition;
    Sequence increase;

    AUTHORED_FIELDS(InGameCoinsCounter, InGameFakeCounter, moneyLabel, flyTarget);
};

/// One slot of the key counter.
class InGameKeyItem : public Behaviour {
public:
    bool IsFilled() const { return filled->ActiveSelf(); }
    void SetIsFilled(bool value);
    Vector3 FlyTarget() const { return filled->GetTransform()->Position(); }
    void AnimatedFill(Callback<> onComplete);

private:
    Ref<SceneObject> empty;
    Ref<SceneObject> filled;
    Sequence scaleSequence;

    AUTHORED_FIELDS(InGameKeyItem, Behaviour, empty, filled);
};

class InGameKeysCounter : public InGameFakeCounter {
public:
    /// The next empty slot, or the last one.
    Vector3 FlyTarget() override;

private:
    void ShowIncreaseAnimation(int increment) override;
    void UpdateGraphics() override;

    std::vector<Ref<InGameKeyItem>> keyItems;
    Ref<ParticleSystem> vfx;
    std::vector<Vector3> flyTargets;

    AUTHORED_FIELDS(InGameKeysCounter, InGameFakeCounter, keyItems, vfx);
};

}  // namespace Kestro::Gui
