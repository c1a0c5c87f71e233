#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class ParticleSystem;
}
namespace Modules::UiKit {
class IUiManager;
}
namespace Kestro::Gui {
class InGameFakeCounter;
class InGameScreen;
}  // namespace Kestro::Gui

namespace Drennick {

/// A coin or key in a segment. Picked up, it rises, spins and flies to its counter in the HUD.
class LevelCollectible : public Behaviour {
public:
    enum class CollectibleType { None, Coin, Key };

    /// The world depth of the flight.
    static constexpr float ZOffsetOnShow = -10;

    /// Raised by every item as it is picked up.
    static Event<Ref<LevelCollectible>>& OnCollect();

    CollectibleType ItemType() const { return itemType; }
    void SetItemType(CollectibleType value) { itemType = value; }
    bool Hidden() const { return hidden; }
    /// Setting it to false reveals the item.
    void SetHidden(bool value);

    /// Puts the item back; it can be picked up again after `delay` seconds.
    virtual void ResetState(float delay);
    virtual void Collect();

protected:
    void OnCreated() override;
    virtual void StartIdleAnimation();
    /// The HUD, while it shows.
    Ref<Kestro::Gui::InGameScreen> ActiveGameScreen() const;

    bool isCollected = true;  ///< Also while it waits after a reset.
    Ref<Modules::UiKit::IUiManager> uiManager;
    Ref<Kestro::Gui::InGameFakeCounter> counter;

private:
    void OnStarted() override;
    void OnDeactivated() override;

    Ref<ParticleSystem> CreateEffect(const Ref<SceneObject>& effectTemplate, float scale);
    Task BecomeCollectable(float delay);
    Sequence PlayPickUp();
    Tween FlyToCounter(float duration);
    void SetColliderEnabled(bool value);

    Ref<SceneObject> vfxTemplate;
    Ref<SceneObject> revealVfxTemplate;
    float scaleOnShow = 1.3f;
    bool hidden = false;
    Ref<ParticleSystem> vfx;
    Ref<ParticleSystem> revealVfx;
    Vector3 originalPosition{0};
    Sequence collectSequence;
    CollectibleType itemType = CollectibleType::None;

    AUTHORED_FIELDS(LevelCollectible, Behaviour, vfxTemplate, revealVfxTemplate, scaleOnShow, hidden);
};

}  // namespace Drennick
