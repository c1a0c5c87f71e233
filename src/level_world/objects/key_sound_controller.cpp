/*
 * Ties the key events to sounds. The services are fetched once at creation, and OnActivated relies
 * on that, as it uses the event service straight away.
 */
#include "level_world/objects/key_sound_controller.h"

#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "level_world/objects/coins_flight_controller.h"

namespace Drennick::Sounds {

void KeySoundController::OnCreated() {
    const auto hub = Kestro::Services::ServicesHub::Instance();
    gameEventService = hub->GameEventService();
    soundsService = hub->Sounds();
}

void KeySoundController::OnActivated() {
    auto& events = gameEventService->KeyEvents();
    events.KeyCollected.Add(this, &KeySoundController::PlayCollected);
    events.KeyFlying.Add(this, &KeySoundController::PlayFlying);
    events.KeyBoxDestroyed.Add(this, &KeySoundController::PlayBoxDestroyed);
}

// Each Add needs its Remove here; a handler left behind would still play while this is inactive,
// and the next activation would add it again.
void KeySoundController::OnDeactivated() {
    auto& events = gameEventService->KeyEvents();
    events.KeyCollected.Remove(this, &KeySoundController::PlayCollected);
    events.KeyFlying.Remove(this, &KeySoundController::PlayFlying);
    events.KeyBoxDestroyed.Remove(this, &KeySoundController::PlayBoxDestroyed);
}

void KeySoundController::PlayCollected() {
    soundsService->Play("key_get");
}

void KeySoundController::PlayFlying() {
    // Keys share the flight sound of the coins, so a change to that constant is heard here too.
    soundsService->Play(CoinsFlightController::flightSound);
}

void KeySoundController::PlayBoxDestroyed() {
    soundsService->Play("key_target_break_final");
}

}  // namespace Drennick::Sounds
