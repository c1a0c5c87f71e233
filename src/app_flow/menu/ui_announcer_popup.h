#pragma once

#include "engine/tween/tween.h"
#include "ui/core/ui_base_item.h"

namespace Engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Kestro::Gui {

/// Pops a picture in the middle of the screen, and closes by itself.
class UiAnnouncerPopup : public Modules::UiKit::UiPopup {
public:
    /// Nothing when it is open already.
    static Ref<UiAnnouncerPopup> ShowPopup();
    /// Call it right after showing. The picture comes after `delayTime` and stays for `hideTime`.
    void SetLabel(std::shared_ptr<Sprite> sprite, std::optional<float> delayTime = {},
                  std::optional<float> hideTime = {}, bool confetti = false, bool isCityBackground = false);

private:
    void OnShow() override;
    void ShowLabel();

    Ref<Image> icon;
    float delay = 0.4f;
    float animScale = 2;
    float iconAnimDuration = 0.2f;
    float intervalToHideView = 0.25f;
    std::vector<Ref<ParticleSystem>> confettis;
    Ref<SceneObject> usuallBackground;
    Ref<SceneObject> cityBackground;
    Tween delayedCall;
    bool useConfetti = false;
    float playDelay = 0;
    float hideInterval = 0;

    AUTHORED_FIELDS(UiAnnouncerPopup, UiPopup, icon, delay, animScale, iconAnimDuration, intervalToHideView, confettis,
                    usuallBackground, cityBackground);
};

}  // namespace Kestro::Gui
