/*
 * Forwards sound keys and haptic requests to the shared game services and keeps no state of its
 * own.
 */
#include "builder/service/feedback.h"

#include "framework/contracts/sound.h"
#include "framework/services.h"
#include "game_services/services_hub.h"
#include "game_services/vibration/vibration_service.h"

namespace Modules::UiKit::Builder {

using namespace Kestro::Services;

void PlaySound(const std::string& key) {
    if (const Ref<General::ISoundManager> sounds = General::Services::SoundManager()) sounds->Play(key);
}

void PlayLightImpact() {
    // Unlike the sound manager, the vibration service is not optional here: the hub has to provide
    // it before a haptic is requested.
    ServicesHub::Instance()->VibrationService()->PlayVibration(HapticType::LightImpact);
}

void PlayMediumImpact() {
    ServicesHub::Instance()->VibrationService()->PlayVibration(HapticType::MediumImpact);
}

}  // namespace Modules::UiKit::Builder
