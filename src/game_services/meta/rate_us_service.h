#pragma once

#include "game_services/player/player_data_service.h"

namespace Kestro::Services {

/// Asks the player, once, to rate the game.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    /// False when the prompt has been shown before.
    virtual bool TryShowRateUs() = 0;
};

class RateUsServiceImpl : public Object, public IRateUsService {
public:
    RateUsServiceImpl(Ref<IPrefsService> prefsService, Ref<IPlayerDataService> playerDataService)
        : prefsService(std::move(prefsService)), playerDataService(std::move(playerDataService)) {}

    bool TryShowRateUs() override;

private:
    Ref<IPrefsService> prefsService;
    Ref<IPlayerDataService> playerDataService;
};

}  // namespace Kestro::Services
