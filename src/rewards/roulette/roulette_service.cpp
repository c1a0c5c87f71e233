/*
 * Keeps the wheel's timing, free spin and spin order in the player prefs, so they outlast the
 * screen. UpdateTimerStartTime moves the stored start forward as intervals pass, and each move
 * also grants a free spin and asks for new prizes.
 */
#include "rewards/roulette/roulette_service.h"

#include "framework/persistence/custom_player_prefs.h"
#include "rewards/roulette/roulette_settings.h"
#include "rewards/roulette/roulette_util.h"

namespace Kestro::Gui {

namespace {

using Prefs = Modules::General::CustomPlayerPrefs;

constexpr const char* startTimeKey = "roulette_time";
constexpr const char* freeSpinKey = "roulette_free_spin";
constexpr const char* updateRewardsKey = "should_update_rewards";
constexpr const char* spinsCountKey = "spins_count";
constexpr const char* spinsOrderKey = "spins_order";

}  // namespace

DateTime RouletteService::RouletteStartTime() {
    return Prefs::GetDateTime(startTimeKey);
}

// Besides storing the time, marks the prizes as due for a refresh and grants a free spin.
void RouletteService::SetRouletteStartTime(DateTime value) {
    Prefs::SetDateTime(startTimeKey, value);
    SetShouldUpdateRewards(true);
    SetIsFreeSpinAvailable(true);
}

bool RouletteService::IsFreeSpinAvailable() {
    return Prefs::GetBool(freeSpinKey);
}

void RouletteService::SetIsFreeSpinAvailable(bool value) {
    Prefs::SetBool(freeSpinKey, value);
}

bool RouletteService::ShouldUpdateRewards() {
    return Prefs::GetBool(updateRewardsKey);
}

void RouletteService::SetShouldUpdateRewards(bool value) {
    Prefs::SetBool(updateRewardsKey, value);
}

int RouletteService::SpinsCount() {
    return Prefs::GetInt(spinsCountKey);
}

void RouletteService::SetSpinsCount(int value) {
    Prefs::SetInt(spinsCountKey, value);
}

std::vector<int> RouletteService::SpinsOrder() {
    return RouletteUtil::ReadStoredList<int>(spinsOrderKey);
}

void RouletteService::SetSpinsOrder(const std::vector<int>& value) {
    Prefs::SetObjectValue(spinsOrderKey, value);
}

bool RouletteService::IsRouletteAvailable(const Modules::UiKit::ScreenSettings& screenSettings) {
    const auto settings = std::dynamic_pointer_cast<IRouletteSettings>(screenSettings);
    // Settings of another type give null here and make the wheel unavailable.
    return settings && IsRouletteAvailable(settings->RouletteUpdateInterval());
}

void RouletteService::UpdateTimerStartTime(TimeSpan interval) {
    const DateTime start = RouletteStartTime();
    const TimeSpan elapsed = DateTime::Now() - start;
    // Must precede the division, which an interval of zero would break. After a long absence the
    // count simply restarts from now.
    if (elapsed.Days() >= DaysToUpdateRouletteTimer || interval.ticks <= 0)
        return SetRouletteStartTime(DateTime::Now());
    const std::int64_t intervals = elapsed.ticks / interval.ticks;
    // Moves by whole intervals to keep the rhythm: at 20 hours elapsed with an 8 hour interval,
    // the start moves 16 hours and 4 stay counted. Before a full interval has passed nothing is
    // written.
    if (intervals > 0) SetRouletteStartTime(start + TimeSpan{intervals * interval.ticks});
}

}  // namespace Kestro::Gui
