#include "app_flow/menu/ui_announcer_popup.h"

#include "app_flow/flow_services.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {

using Modules::UiKit::UiManager;
using Modules::UiKit::UiPopupType;

Ref<UiAnnouncerPopup> UiAnnouncerPopup::ShowPopup() {
    return UiManager::Instance()->PopupManager()->Show<UiAnnouncerPopup>(UiPopupType::Common, "show_anouncer_popup");
}

void UiAnnouncerPopup::SetLabel(std::shared_ptr<Sprite> sprite, std::optional<float> delayTime,
                                std::optional<float> hideTime, bool confetti, bool isCityBackground) {
    icon->SetSprite(std::move(sprite));
    playDelay = delayTime.value_or(delay);
    hideInterval = hideTime.value_or(intervalToHideView);
    useConfetti = confetti;
    cityBackground->SetActive(isCityBackground);
    usuallBackground->SetActive(!isCityBackground);
}

// The picture waits unseen, at the size at which it comes in, so that it is drawn, and its large picture rasterised,
// while the cover behind which a level's popup opens is still up, and not in the frame in which it appears.
void UiAnnouncerPopup::OnShow() {
    UiPopup::OnShow();
    Tween::KillByOwner(this);
    icon->GetTransform()->SetLocalScale(Vector3(animScale));
    icon->SetColor(icon->GetColor().WithAlpha(0));
    icon->GetObject()->SetActive(true);
    delayedCall = Tween::DelayedCall(this, playDelay, [this] { ShowLabel(); });
}

void UiAnnouncerPopup::ShowLabel() {
    if (useConfetti) {
        Flow::PlaySound("confetti_drop");
        for (const Ref<ParticleSystem>& confetti : confettis) confetti->Play();
    }
    Tween::NewSequence(this)
        .Append(Tween::Scale(this, icon->GetTransform(), 1, iconAnimDuration).SetEase(Ease::OutCubic))
        .Join(Tween::Fade(this, icon, 1, iconAnimDuration))
        .AppendInterval(hideInterval)
        .Append(Tween::Scale(this, icon->GetTransform(), 0, iconAnimDuration).SetEase(Ease::OutCubic))
        .OnComplete([this] {
            icon->GetObject()->SetActive(false);
            UiManager::Instance()->PopupManager()->Hide(UiPopupType::Common, "hide_anouncer_popup");
        });
}

}  // namespace Kestro::Gui
