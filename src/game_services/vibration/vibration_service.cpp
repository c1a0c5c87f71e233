/*
 * Lets haptics through to a `VibrationPlayer` only while the player's vibration switch is on.
 */
#include "game_services/vibration/vibration_service.h"

#include "framework/contracts/device_services.h"
#include "framework/services.h"

namespace Kestro::Services {

// The player is a `Behaviour` with per-frame work, so it gets a scene object of its own.
VibrationService::VibrationService(Ref<IPrefsService> prefsService)
    : player(SceneObject::Create("VibrationPlayer")->AddComponent<VibrationPlayer>()),
      prefsService(std::move(prefsService)) {}

bool VibrationService::IsVibrationDisabled() const {
    // Until the switch can be read, the player may have it off.
    const auto statsManager = General::Services::StatisticsManager();
    return !statsManager || !statsManager->IsVibrationEnabled();
}

void VibrationService::SetIsVibrationDisabled(bool value) {
    // The statistics manager stores the opposite sense, enabled, hence the negation.
    General::Services::StatisticsManager()->SetIsVibrationEnabled(!value);
}

void VibrationService::PlayVibration(HapticType type) {
    if (!IsVibrationDisabled()) player->PlayVibration(type);
}

void VibrationService::PlayVibration(HapticType type, float time) {
    // The switch is read only at the start, so turning it off doesn't cut short a vibration
    // already running.
    if (!IsVibrationDisabled()) player->PlayVibration(type, time);
}

}  // namespace Kestro::Services
