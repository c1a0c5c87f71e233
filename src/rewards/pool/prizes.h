#pragma once

#include "rewards/pool/reward.h"

/// What the game's reward screens have in common when they pay out.
namespace Kestro::Gui::Prizes {

/// Coins with the shop's coin icon, also for when they are greyed.
RewardPtr Coins(int amount);
/// Marks a collectible as received and equips it. `reason` is for analytics.
void ReceiveAndEquip(const Reward& reward, const std::string& reason);
/// For when a screen hides: gives up its reservations and lets go of the icons and previews.
void ReleaseOffers();

}  // namespace Kestro::Gui::Prizes
