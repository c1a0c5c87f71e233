#pragma once

#include "game_services/services_hub.h"
#include "ui/core/custom_fade.h"

namespace Modules::UiKit {
class ISequencer;
class IUiAdsController;
}  // namespace Modules::UiKit

// The short ways from the flow's states and screens to the services.
namespace Kestro::Gui::Flow {

using Services::HapticType;

inline Ref<Services::ServicesHub> Hub() {
    return Services::ServicesHub::Instance();
}

Ref<Modules::UiKit::ISequencer> Sequencer();
Services::LevelEvents& LevelEvents();
/// Nothing between levels.
Ref<Services::Level> ActiveLevel();
/// Nothing between levels, and while an interstitial holds the next segment back.
Ref<Drennick::Pipes::LevelSegmentBase> ActiveSegment();

Ref<Modules::UiKit::IUiAdsController> UiAds();
/// `onClosed` always runs: inside the call when no ad shows.
void ShowInterstitial(const std::string& placement, Callback<> onClosed);

// Each covers the screen, calls back, and uncovers it.
void BehindFade(Callback<> onCovered, Callback<> onUncovered = nullptr);
void BehindWave(Callback<> onCovered);

void PlaySound(const std::string& key);
void Vibrate(HapticType type);

}  // namespace Kestro::Gui::Flow
