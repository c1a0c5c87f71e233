/*
 * Adds haptics, claim events and fades to the two chest screens, and leaves the opening, claiming
 * and hiding to the base classes. Claim events go out before the base call, so they describe the
 * prize and the count as they stood before it. For the unlock popup and the leaving, the base call
 * is itself the callback given to the fade, so it need not have run when the override returns.
 */
#include "rewards/chests/custom_chest_screens.h"

#include "framework/scheduler/scheduler.h"
#include "game_services/events/chest_events.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "ui/core/custom_fade.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"

namespace Drennick::Gui {

using Kestro::Services::ChestEvents;
using Kestro::Services::ChestEventType;
using Kestro::Services::HapticType;
using Modules::UiKit::CustomFade;
using Modules::UiKit::SettingsAs;

namespace {

// Counted from the call that schedules the haptic, not from the animation, so it has to be retuned
// if the lid's timing changes.
constexpr float openingHapticDelay = 0.75f;

Ref<Kestro::Services::ServicesHub> Hub() {
    return Kestro::Services::ServicesHub::Instance();
}

/// A haptic once the lid has sprung.
void VibrateLater(Object* owner) {
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        owner, {owner, [] { Hub()->VibrationService()->PlayVibration(HapticType::MediumImpact); }}, openingHapticDelay);
}

void RaiseClaim(ChestEventType type, int count, const Kestro::Gui::Reward& prize) {
    Hub()->GameEventService()->ChestEvents().ClaimChestItem({type, count, ChestEvents::GetChestRewardId(prize)});
}

void Behind(CustomFade::FadeType type, Callback<> covered) {
    CustomFade::Instance()->FadeInOut(type, std::move(covered));
}

}  // namespace

void CustomUIScreenChestRoom::Initialize(const Modules::UiKit::ScreenSettings& settings,
                                         const Modules::UiKit::StateEvents& stateEvents) {
    if (!settings) throw ArgumentError("The chest room needs its settings");
    customSettings = SettingsAs<Kestro::Gui::IChestRoomSettings>(settings);
    UiScreenChestRoom::Initialize(settings, stateEvents);
}

void CustomUIScreenChestRoom::OpenChest(int chestIndex) {
    VibrateLater(this);
    // The prize follows the order of opening and not the chest tapped. With two chests opened,
    // whichever is tapped third reports item 2 and count 3.
    const Kestro::Gui::RewardPtr& prize = ChestScreenItems().at(static_cast<std::size_t>(OpenedChests()));
    RaiseClaim(ChestEventType::keys, OpenedChests() + 1, *prize);
    UiScreenChestRoom::OpenChest(chestIndex);
}

void CustomUIScreenChestRoom::CreatePopupUnlock(const Modules::UiKit::ScreenSettings& settings) {
    // The lambda takes its own copy of settings, since the caller's reference may be gone by the
    // time the fade runs it.
    Behind(CustomFade::FadeType::DefaultFade,
           {this, [this, settings] { UiScreenChestRoom::CreatePopupUnlock(settings); }});
}

void CustomUIScreenChestRoom::HideScreen(const std::string& result) {
    Behind(CustomFade::FadeType::WaveFade, {this, [this, result] { UiScreenChestRoom::HideScreen(result); }});
}

void CustomUIScreenSingleChest::Initialize(const Modules::UiKit::ScreenSettings& settings,
                                           const Modules::UiKit::StateEvents& stateEvents) {
    if (!settings) throw ArgumentError("The single chest needs its settings");
    // Has to come before the base Initialize: SetState reads customSettings, so a state set from
    // there would otherwise meet a null pointer.
    customSettings = SettingsAs<Kestro::Gui::ISingleChestSettings>(settings);
    UiScreenSingleChest::Initialize(settings, stateEvents);
}

// The reward button gets its placement again on every state change, before the base class acts on
// the state.
void CustomUIScreenSingleChest::SetState(State state) {
    RewardButton()->Initialize(customSettings->Placement());
    UiScreenSingleChest::SetState(state);
}

void CustomUIScreenSingleChest::RewardedVideoButton_OnSkipButtonClick() {
    Hub()->VibrationService()->PlayVibration(HapticType::LightImpact);
    UiScreenSingleChest::RewardedVideoButton_OnSkipButtonClick();
}

void CustomUIScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow(
    Modules::General::RewardedVideoShowingAdsState state, Modules::General::AdActionResultType result, float reward) {
    VibrateLater(this);
    UiScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow(state, result, reward);
}

void CustomUIScreenSingleChest::ClaimButton_OnClick() {
    // The free flag and the current reward are both read before the base class handles the claim,
    // which may change them.
    RaiseClaim(RewardButton()->IsFreeReward() ? ChestEventType::free : ChestEventType::reward, 1, *CurrentReward());
    UiScreenSingleChest::ClaimButton_OnClick();
}

void CustomUIScreenSingleChest::CreatePopupUnlock(const Modules::UiKit::ScreenSettings& settings) {
    Behind(CustomFade::FadeType::DefaultFade,
           {this, [this, settings] { UiScreenSingleChest::CreatePopupUnlock(settings); }});
}

void CustomUIScreenSingleChest::HideScreen(const std::string& result) {
    Behind(CustomFade::FadeType::WaveFade, {this, [this, result] { UiScreenSingleChest::HideScreen(result); }});
}

}  // namespace Drennick::Gui
