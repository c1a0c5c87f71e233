#pragma once

#include "framework/events/event_dispatcher.h"

namespace Kestro::Services {

/// Freezes and silences the game for good when the player's personal data has been deleted.
class GameStopperOnPersonalDataDeleting : public Behaviour {
private:
    void OnActivated() override;
    void OnDeactivated() override;

    Modules::Arbel::Ioc::SubscriptionToken subscriptionToken;

    AUTHORED_FIELDS(GameStopperOnPersonalDataDeleting, Behaviour);
};

}  // namespace Kestro::Services
