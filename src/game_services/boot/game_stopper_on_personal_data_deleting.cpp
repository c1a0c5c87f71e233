/*
 * Listens for the personal-data deletion event while the behaviour is active, and answers it by
 * setting the time scale to zero and muting all sounds. Deactivation ends the listening but does
 * not bring time or sound back.
 */
#include "game_services/boot/game_stopper_on_personal_data_deleting.h"

#include "framework/contracts/privacy.h"
#include "game_services/services_hub.h"

namespace Kestro::Services {

using General::PrivacyPersonalDataDeletingDetected;
using Modules::Arbel::Ioc::EventDispatcher;

void GameStopperOnPersonalDataDeleting::OnActivated() {
    const auto stopGame = [](const PrivacyPersonalDataDeletingDetected&) {
        ServicesHub::Instance()->TimeService()->SetTimeScale(0);
        ServicesHub::Instance()->Sounds()->MuteAll("GameStopperOnPersonalDataDeleting");
    };
    subscriptionToken = EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>({this, stopGame});
}

void GameStopperOnPersonalDataDeleting::OnDeactivated() {
    // The exchange empties the token, so the same subscription is not ended twice.
    EventDispatcher::Unsubscribe(std::exchange(subscriptionToken, nullptr));
}

}  // namespace Kestro::Services
