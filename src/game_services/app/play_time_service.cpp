/*
 * Adds up frame times while the game is in focus, and saves the total when it is suspended or
 * unloaded. The total is a stored count of whole seconds plus the time since the last save, both
 * guarded by the mutex.
 */
#include "game_services/app/play_time_service.h"

#include "framework/persistence/custom_player_prefs.h"
#include "game_services/services_hub.h"

namespace Kestro::Services {

int PlayTimeService::PlaytimeSeconds() {
    const std::lock_guard lock(mutex);
    if (!playtimeSeconds) playtimeSeconds = General::CustomPlayerPrefs::GetInt(PlayTimeSeconds);
    // The fraction is cut off: 120 stored and 3.7 since then give 123.
    return Mathf::TruncateToInt(*playtimeSeconds + playtimeSecondsSinceLastCheck);
}

void PlayTimeService::OnActivated() {
    GameStateEvents& events = ServicesHub::Instance()->GameEventService()->GameStateEvents();
    events.GameSuspend.Add(this, &PlayTimeService::OnGameSuspend);
    events.GameUnload.Add(this, &PlayTimeService::OnGameUnload);
}

void PlayTimeService::OnDeactivated() {
    GameStateEvents& events = ServicesHub::Instance()->GameEventService()->GameStateEvents();
    events.GameSuspend.RemoveAll(this);
    events.GameUnload.RemoveAll(this);
}

void PlayTimeService::OnFrame() {
    const std::lock_guard lock(mutex);
    // The exchange clears the flag, so one frame is skipped. Out of focus it is not reached, and
    // the flag waits for the return.
    if (!isApplicationInFocus || std::exchange(isNeedSkipDeltaTime, false)) return;
    playtimeSecondsSinceLastCheck += Time::UnscaledDelta();
}

void PlayTimeService::OnGameSuspend(bool isEnteredBackground, bool, TimeSpan) {
    CheckPlaytimeSeconds(isEnteredBackground);
}

void PlayTimeService::CheckPlaytimeSeconds(bool isLeaving) {
    const std::lock_guard lock(mutex);
    isApplicationInFocus = !isLeaving;
    if (!isLeaving) {
        isNeedSkipDeltaTime = true;  // The first frame's time includes the absence.
        return;
    }
    // Locks the mutex again, which is why it is recursive. The sum must be taken before the reset
    // below.
    playtimeSeconds = PlaytimeSeconds();
    playtimeSecondsSinceLastCheck = 0;
    General::CustomPlayerPrefs::SetInt(PlayTimeSeconds, *playtimeSeconds);
}

}  // namespace Kestro::Services
