#pragma once

#include "analytics/common_events.h"

namespace Drennick::Pipes {

/// How a segment ended, and what the level has earned so far.
struct SegmentFinishInfo {
    SegmentFinishInfo() = default;
    /// Reads the stars, the current level and its coins from the level service.
    explicit SegmentFinishInfo(Modules::Analytics::SegmentResult levelResult);

    Modules::Analytics::SegmentResult Result{};
    bool IsWin = false;
    bool IsBonus = false;
    int StarsCount = 0;
    int MoneyReward = 0;     ///< With the coins; 0 unless it was won.
    int CollectedCoins = 0;  ///< Their value in money; 0 unless it was won.
};

/// How a level ended, and its reward.
struct LevelFinishInfo {
    LevelFinishInfo() = default;
    /// Reads the stars, the current level and its coins from the level service.
    explicit LevelFinishInfo(Modules::Analytics::LevelResult result);

    Modules::Analytics::LevelResult Result{};
    bool IsBonus = false;
    int StarsCount = 0;
    int CoinsRewardMultiplier = 0;  ///< Offered for a video.
    int MoneyReward = 0;            ///< With the coins.
    int CollectedCoins = 0;         ///< Their value in money.
};

}  // namespace Drennick::Pipes
