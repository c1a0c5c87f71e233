/*
 * Holds fixed reward names and joins counts or ids to some of them with underscores.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::Advertising {

/// The names under which the rewards of videos are reported.
struct RewardedVideoRewards {
    static constexpr const char* BossExtraTry = "extra_try";
    static constexpr const char* Tickets = "tickets";
    static constexpr const char* Coins = "coins";
    static constexpr const char* Stars = "stars";
    static constexpr const char* Keys = "keys";
    static constexpr const char* FunFair = "fun_fair";
    static constexpr const char* Spin = "spin";
    static constexpr const char* SuperHit = "super_hit";
    static constexpr const char* MegaHit = "mega_hit";

    // A count of 50 gives "coins_50"; the number is written as it is, so 0 and negative counts
    // also yield a name.
    static std::string GetWithCoinsCount(int count) { return fmt::format("{0}_{1}", Coins, count); }
    static std::string GetWithTicketsCount(int count) { return fmt::format("{0}_{1}", Tickets, count); }
    // Takes any type with a ToString() whose result converts to std::string, and adds no prefix.
    static std::string GetWithInventoryItem(const auto& item) { return item.ToString(); }
    // Item "hat" in variant "red" gives "fun_fair_hat_red"; the prefix itself contains an
    // underscore.
    static std::string GetWithFunFairItemVariant(const std::string& itemId, const std::string& variantId) {
        return fmt::format("{0}_{1}_{2}", FunFair, itemId, variantId);
    }
};

}  // namespace Modules::Advertising
