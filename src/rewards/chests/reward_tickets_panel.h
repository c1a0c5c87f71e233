#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game_services/forward.h"

namespace Kestro::Services {
class ISoundsService;
}  // namespace Kestro::Services

namespace Kestro::Gui {

/// What a reward-tickets panel shows, and what runs when it goes.
struct RewardTicketsPanelSettings {
    std::shared_ptr<Sprite> RewardSprite;
    int RewardAmount = 0;
    Callback<> HideCallback;
};

}  // namespace Kestro::Gui

namespace Drennick::Gui {

/// A reward amount with a take button, over everything else.
class RewardTicketsPanel : public Behaviour {
public:
    static Ref<RewardTicketsPanel> Create(const Kestro::Services::RewardItemPtr& chestItem);

    void Show();
    void Hide();
    /// Called by the show animation.
    void OnItemShow();
    bool CallMethod(std::string_view name) override;

    Event<> PrepareClose;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Initialize(const Kestro::Services::RewardItemPtr& chestItem);
    void ButtonGet_OnClick();

    Ref<Text> rewardAmountText;
    Ref<Button> buttonGet;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Animator> panelAnimator;

    Ref<Kestro::Services::ISoundsService> soundsService;

    AUTHORED_FIELDS(RewardTicketsPanel, Behaviour, rewardAmountText, buttonGet, particles, panelAnimator);
};

}  // namespace Drennick::Gui
