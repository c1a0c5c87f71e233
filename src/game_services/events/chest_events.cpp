/*
 * Names a chest reward as text for reports, by catalogue item or by amount.
 */
#include "game_services/events/chest_events.h"

#include "rewards/pool/content_database.h"
#include "rewards/pool/reward.h"

namespace Kestro::Services {

std::string ChestEvents::GetChestRewardId(const Gui::Reward& reward) {
    // The reward type is not part of the text: 250 of any type other than Content gives
    // "soft_250".
    if (reward.Type != Gui::RewardType::Content) return fmt::format("soft_{0}", reward.Amount);
    const auto item = Gui::IContentDatabase::Service()->Get(reward.Id);
    return item ? item->Id() : "";
}

}  // namespace Kestro::Services
