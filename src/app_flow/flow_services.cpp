/*
 * Gives the flow code short calls into services that live elsewhere. Each function looks its
 * service up when called and keeps nothing, so the hub, the game manager and the registered
 * services have to exist by then.
 */
#include "app_flow/flow_services.h"

#include "framework/contracts/advertising.h"
#include "framework/services.h"
#include "game_services/boot/game_manager.h"
#include "game_services/levels/level.h"
#include "puzzle/segments/level_segment_base.h"
#include "ui/flow/flow_sequencer.h"
#include "ui/widgets/ads/ui_ads_controller.h"

namespace Kestro::Gui::Flow {

namespace General = Modules::General;
using Modules::UiKit::CustomFade;

Ref<Modules::UiKit::ISequencer> Sequencer() {
    return Services::GameManager::Instance()->Sequencer();
}

Services::LevelEvents& LevelEvents() {
    return Hub()->GameEventService()->LevelEvents();
}

Ref<Services::Level> ActiveLevel() {
    return Hub()->LevelService()->ActiveLevel();
}

Ref<Drennick::Pipes::LevelSegmentBase> ActiveSegment() {
    // Null also stands for no active level, so a caller can test the segment without testing the
    // level first.
    return ActiveLevel() ? ActiveLevel()->ActiveSegment() : nullptr;
}

Ref<Modules::UiKit::IUiAdsController> UiAds() {
    return General::Services::GetRequiredService<Modules::UiKit::IUiAdsController>();
}

void ShowInterstitial(const std::string& placement, Callback<> onClosed) {
    // The result type is dropped: onClosed runs the same way for whatever result is reported and
    // cannot tell them apart.
    General::Services::AdvertisingManager()->TryShowAdByModule(
        General::AdModule::Interstitial, placement,
        {AppLifetime(), [onClosed](General::AdActionResultType) { onClosed(); }});
}

void BehindFade(Callback<> onCovered, Callback<> onUncovered) {
    CustomFade::Instance()->FadeInOut(CustomFade::FadeType::DefaultFade, std::move(onCovered), std::move(onUncovered));
}

void BehindWave(Callback<> onCovered) {
    // Passes no second callback, unlike BehindFade, so the caller gets no word of the uncovering.
    CustomFade::Instance()->FadeInOut(CustomFade::FadeType::WaveFade, std::move(onCovered));
}

void PlaySound(const std::string& key) {
    Hub()->Sounds()->Play(key);
}

void Vibrate(HapticType type) {
    Hub()->VibrationService()->PlayVibration(type);
}

}  // namespace Kestro::Gui::Flow
