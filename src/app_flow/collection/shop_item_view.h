#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "rewards/shop/shop_item.h"

namespace Kestro::Services {
class IGameEventService;
class IShopService;
class ShopAssetService;
}  // namespace Kestro::Services

namespace Kestro::Gui {

/// One cell of the skin browser: a known skin with its icon, or a locked question mark.
class ShopItemView : public Behaviour {
public:
    /// None shows the unknown look.
    void UpdateInfo(Services::ShopItemPtr shopItem);
    /// After `delay` seconds, swells to `bounceScale` and back, `duration` seconds each way.
    void ShowVisualActive(float delay, float bounceScale, float duration);
    void PlayHighlightAnimation(Callback<> onComplete);
    const Services::ShopItemPtr& Item() const { return item; }

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override { Tween::KillById(GetObject()); }

    void ShowUnknown();
    void ShowKnown();
    void OnClick();
    void OnItemSelected() {}

    Ref<Image> background;
    Ref<Image> unknownItemIcon;
    Ref<Image> itemIcon;
    Ref<Image> newIcon;
    Ref<SceneObject> selectedFrame;
    Ref<SceneObject> nonSelectedFrame;
    Ref<SceneObject> nonSelectedBackground;
    Ref<Button> button;
    Curve highlightItemCurve = Curve::EaseInOut(0, 0, 1, 1);
    float highlightTargetScale = 1.2f;
    float highlightDuration = 0.5f;

    Ref<Services::IShopService> shop;
    Ref<Services::ShopAssetService> assets;
    Ref<Services::IGameEventService> gameEventService;
    Services::ShopItemPtr item;

    AUTHORED_FIELDS(ShopItemView, Behaviour, background, unknownItemIcon, itemIcon, newIcon, selectedFrame,
                    nonSelectedFrame, nonSelectedBackground, button, highlightItemCurve, highlightTargetScale,
                    highlightDuration);
};

}  // namespace Kestro::Gui
