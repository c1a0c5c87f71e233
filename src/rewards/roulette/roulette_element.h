/*
 * Declares the wheel segment that RouletteScreen fills, recolours and lights up when it wins. It
 * shares its slot with the screen through a pointer, so a change of isActive there shows at the
 * next RefreshVisual.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "rewards/roulette/roulette_settings.h"

namespace Kestro::Gui {

/// One segment of the wheel: its prize, greyed once a collectible has been won.
class RouletteElement : public Behaviour {
public:
    // The screen compares this pointer with the winning slot to find the segment to stop at.
    const RouletteSlot& RouletteRewardContainer() const { return container; }

    virtual void Initialize(RouletteSlot rouletteRewardContainer);
    virtual void RefreshVisual();
    virtual void ShowWinEffect();
    virtual void HideWinEffect();
    virtual void SetBackColor(Color color) { backImage->SetColor(color); }

protected:
    void OnActivated() override;
    void OnDeactivated() override { Tween::KillByTarget(this); }

private:
    Ref<Transform> root;
    Ref<Image> backImage;
    Ref<Image> activeIcon;
    Ref<Image> claimedIcon;
    Ref<Text> textInfo;
    Ref<SceneObject> availableRoot;
    Ref<SceneObject> claimedRoot;
    Ref<ParticleSystem> idleRewardEffect;

    RouletteSlot container;
    // Taken from activeIcon once, at the first Initialize, so a later prize without a picture does
    // not inherit the previous prize's.
    std::shared_ptr<Sprite> authoredIcon;

    AUTHORED_FIELDS(RouletteElement, Behaviour, root, backImage, activeIcon, claimedIcon, textInfo, availableRoot,
                    claimedRoot, idleRewardEffect);
};

}  // namespace Kestro::Gui
