#pragma once

#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

/// The roulette's timer and spins, kept in the preference store.
class RouletteService {
public:
    static constexpr int DaysToUpdateRouletteTimer = 7;

    /// When the present interval began.
    static DateTime RouletteStartTime();
    /// A new interval also brings new prizes and a free spin.
    static void SetRouletteStartTime(DateTime value);
    static bool IsFreeSpinAvailable();
    static void SetIsFreeSpinAvailable(bool value);
    static bool ShouldUpdateRewards();
    static void SetShouldUpdateRewards(bool value);
    static int SpinsCount();
    static void SetSpinsCount(int value);
    static std::vector<int> SpinsOrder();
    static void SetSpinsOrder(const std::vector<int>& value);

    static TimeSpan TimeLeft(TimeSpan interval) { return RouletteStartTime() + interval - DateTime::Now(); }
    static bool IsRouletteAvailable(TimeSpan interval) { return TimeLeft(interval) <= TimeSpan{}; }
    /// False for another screen's settings.
    static bool IsRouletteAvailable(const Modules::UiKit::ScreenSettings& screenSettings);
    /// Moves the start on by the whole intervals that have passed.
    static void UpdateTimerStartTime(TimeSpan interval);
};

}  // namespace Kestro::Gui
