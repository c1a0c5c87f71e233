/*
 * Shows a reward amount and closes itself when its button is clicked. Create builds the panel and
 * fills in the text, but the show animation starts only with a call to Show. That animation calls
 * back by name through CallMethod, which starts the particles and the sound.
 */
#include "rewards/chests/reward_tickets_panel.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game_services/boot/game_manager.h"
#include "game_services/services_hub.h"
#include "game_services/sound/sounds_service.h"
#include "level_world/helpers/paths.h"
#include "rewards/shop/reward_items.h"

namespace Drennick::Gui {

namespace {

const Animator::Key showTrigger("Show");
const Animator::Key hideTrigger("Hide");

}  // namespace

Ref<RewardTicketsPanel> RewardTicketsPanel::Create(const Kestro::Services::RewardItemPtr& chestItem) {
    const auto panelTemplate = Assets().LoadTemplate<RewardTicketsPanel>(Paths::Screens::RewardTicketsPanel);
    const Ref<RewardTicketsPanel> panel =
        Instantiate(panelTemplate, Kestro::Services::GameManager::Instance()->LateGuiRoot()->GetTransform());
    panel->soundsService = Kestro::Services::ServicesHub::Instance()->Sounds();
    panel->Initialize(chestItem);
    return panel;
}

void RewardTicketsPanel::Initialize(const Kestro::Services::RewardItemPtr& chestItem) {
    // chestItem must not be null: it is read without a check.
    rewardAmountText->SetText(std::to_string(chestItem->RewardAmount()));
}

void RewardTicketsPanel::Show() {
    panelAnimator->SetTrigger(showTrigger);
}

void RewardTicketsPanel::Hide() {
    panelAnimator->SetTrigger(hideTrigger);
    for (const Ref<ParticleSystem>& system : particles) system->Stop();
}

void RewardTicketsPanel::OnItemShow() {
    for (const Ref<ParticleSystem>& system : particles) system->Play();
    if (soundsService) soundsService->Play("confetti_drop");
}

bool RewardTicketsPanel::CallMethod(std::string_view name) {
    // The name has to match the one that the animation calls; any other goes to the base class.
    if (name != "OnItemShow") return Behaviour::CallMethod(name);
    OnItemShow();
    return true;
}

void RewardTicketsPanel::OnActivated() {
    buttonGet->Clicked.Add(this, &RewardTicketsPanel::ButtonGet_OnClick);
}

// Mirrors OnActivated, so a panel switched off and on again does not end up with the handler added
// twice.
void RewardTicketsPanel::OnDeactivated() {
    buttonGet->Clicked.Remove(this, &RewardTicketsPanel::ButtonGet_OnClick);
}

void RewardTicketsPanel::ButtonGet_OnClick() {
    Hide();
    // Raised before Destroy, so listeners are called while the panel still exists.
    PrepareClose.Raise();
    Destroy(GetObject());
}

}  // namespace Drennick::Gui
