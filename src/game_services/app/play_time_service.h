#pragma once

#include "framework/singletons/singleton_behaviour.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// Counts the player's time in the foreground, across runs.
class PlayTimeService : public General::SingletonBehaviour<PlayTimeService> {
public:
    static constexpr const char* PlayTimeSeconds = "seconds_in_game";

    int PlaytimeSeconds();

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void OnGameSuspend(bool isEnteredBackground, bool isStartApplication, TimeSpan currentInterval);
    void OnGameUnload() { CheckPlaytimeSeconds(true); }
    void CheckPlaytimeSeconds(bool isLeaving);

    std::recursive_mutex mutex;  ///< The phone may report the background on a thread of its own.
    std::optional<int> playtimeSeconds;
    double playtimeSecondsSinceLastCheck = 0;
    bool isApplicationInFocus = false;
    bool isNeedSkipDeltaTime = false;

    AUTHORED_FIELDS(PlayTimeService, Behaviour);
};

}  // namespace Kestro::Services
