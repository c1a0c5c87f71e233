/*
 * Wraps the steps of the base RouletteScreen: each override passes on to the base, with haptics, a
 * fade, a stored flag or a report added. Spin keeps the reason that SendReward later reports.
 */
#include "rewards/roulette/custom_roulette_screen.h"

#include "app_flow/flow_services.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/player/prefs_keys.h"

namespace Kestro::Gui {

using Modules::UiKit::CustomFade;

void CustomRouletteScreen::OnActivated() {
    const char* shownKey = Services::PrefsKeys::Roulette::WasRouletteShown;
    if (!Modules::General::CustomPlayerPrefs::GetBool(shownKey))
        Modules::General::CustomPlayerPrefs::SetBool(shownKey, true);
    RouletteScreen::OnActivated();
}

void CustomRouletteScreen::Spin(const std::string& spinReason) {
    RouletteScreen::Spin(spinReason);
    reason = spinReason;
    // Rounded down: a 4 s spin gives 34 ticks, the last at 3.795 s, and a spin shorter than one
    // interval gives none.
    const int ticks = static_cast<int>(Data().rotateDuration / TickInterval);
    if (ticks <= 0) return;
    Tween::NewSequence(this)
        .AppendCallback([] { Flow::Vibrate(Flow::HapticType::Selection); })
        .AppendInterval(TickInterval)
        .SetLoops(ticks);
}

void CustomRouletteScreen::SendReward(const std::string& id) {
    RouletteScreen::SendReward(id);
    Flow::Hub()->GameEventService()->RouletteEvents().Spin(id, reason);
}

void CustomRouletteScreen::CreatePopupUnlock(const std::shared_ptr<IPopupUnlockSettings>& settings) {
    // The popup is made by the fade's callback, and the copied pointer keeps the settings alive
    // until then.
    CustomFade::Instance()->FadeInOut(CustomFade::FadeType::DefaultFade,
                                      {this, [this, settings] { RouletteScreen::CreatePopupUnlock(settings); }});
}

void CustomRouletteScreen::CloseButton_OnClicked() {
    // Outside idle the press is dropped, not remembered.
    if (!IsInIdle()) return;
    CustomFade::Instance()->FadeInOut(CustomFade::FadeType::WaveFade,
                                      {this, [this] { RouletteScreen::CloseButton_OnClicked(); }});
}

}  // namespace Kestro::Gui
