/*
 * Ties sounds and haptics to clicks, activation and shop events. The components fetch their
 * services mostly in OnCreated, which therefore has to run before the other handlers use them, and
 * then play fixed or authored keys.
 */
#include "level_world/widgets/ui_sounds.h"

#include "framework/collections/array_extension.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"

namespace Drennick::Sounds {

using Kestro::Services::ServicesHub;

void ButtonSound::OnCreated() {
    vibrationService = ServicesHub::Instance()->VibrationService();
}

void ButtonSound::OnPointerClick(const PointerEvent&) {
    // Click and Back play the same sound. None silences the sound only, as the haptic is decided
    // separately.
    if (clickType != SoundButtonClickType::None) ServicesHub::Instance()->Sounds()->Play(clickSound);
    if (haptic != Platform::HapticType::None) vibrationService->PlayVibration(Platform::HapticType::LightImpact);
}

void PopupSound::OnCreated() {
    soundsService = ServicesHub::Instance()->Sounds();
}

void PopupSound::OnActivated() {
    soundsService->Play(showSound);
}

void PopupSound::OnDeactivated() {
    // Deactivation can be handled even if OnCreated has not supplied the service.
    if (soundsService) soundsService->Play(hideSound);
}

void ShopSoundsController::OnCreated() {
    const auto hub = ServicesHub::Instance();
    soundsService = hub->Sounds();
    gameEventService = hub->GameEventService();
}

void ShopSoundsController::OnActivated() {
    // Paired with the Remove in OnDeactivated. Without it, each reactivation would add another
    // subscription.
    gameEventService->GalleryEvents().GridItemsShowBegan.Add(this, &ShopSoundsController::PlayRespawn);
}

void ShopSoundsController::OnDeactivated() {
    gameEventService->GalleryEvents().GridItemsShowBegan.Remove(this, &ShopSoundsController::PlayRespawn);
}

void ShopSoundsController::PlayRespawn() {
    soundsService->Play(respawnSound);
}

}  // namespace Drennick::Sounds

void SpecialSoundPlayerForItem::OnStarted() {
    // With isRandomSounds on, soundKey is ignored and the key comes from the list.
    const std::string& key = isRandomSounds ? Modules::General::ArrayExtension::RandomObject(randomSounds) : soundKey;
    // The handle is kept so that OnDeactivated stops this very sound.
    sound = Kestro::Services::ServicesHub::Instance()->Sounds()->Play(key);
}

void SpecialSoundPlayerForItem::OnDeactivated() {
    Kestro::Services::ServicesHub::Instance()->Sounds()->Stop(sound);
}

namespace Drennick::Vibrations {

void GameVibrationController::OnCreated() {
    vibrations = Kestro::Services::ServicesHub::Instance()->VibrationService();
}

void GameVibrationController::PlayVibration() {
    vibrations->PlayVibration(Platform::HapticType::HeavyImpact);
}

}  // namespace Drennick::Vibrations
