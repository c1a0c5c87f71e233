/*
 * Turns rows of the schedule into action objects and lets each decide, when a level is finished,
 * whether it falls due. The base class only marks itself pending, for a flow state to pick up
 * later. The builder action hands out its reward on the spot, and the interstitial action does its
 * work in its constructor.
 */
#include "app_flow/meta_actions/meta_action.h"

#include "advertising/manager/ad_rules.h"
#include "builder/service/builder_service.h"
#include "framework/contracts/advertising.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"

namespace Kestro::Gui {

namespace {

constexpr const char* singleChestPlacement = "SingleChestReward";

}  // namespace

std::unique_ptr<MetaAction> MetaAction::Create(const MetaActionConfig& config) {
    using AdsState = RewardedVideoMetaAction::AdsState;
    switch (config.type) {
        case MetaActionType::ChestFree:
            // Both chest types share a class and a placement and differ only in the ads state.
            return std::make_unique<RewardedVideoMetaAction>(config, AdsState::FreeReward, singleChestPlacement);
        case MetaActionType::ChestRewarded:
            return std::make_unique<RewardedVideoMetaAction>(config, AdsState::Rewarded, singleChestPlacement);
        case MetaActionType::Building:
            return std::make_unique<BuilderMetaAction>(config);
        case MetaActionType::UnlockInterstitial:
            return std::make_unique<UnlockInterstitialMetaAction>(config);
        // Types without a class of their own, such as RateUs and Roulette, only need the pending
        // flag.
        default:
            return std::make_unique<MetaAction>(config);
    }
}

// With levels {3, 8} and a rate of 5, levels 3 and 8 match by the list, and 13, 18 and so on by
// the repeat. The repeat counts from the last entry, so the list has to be in ascending order.
bool MetaAction::ContainsLevel(int levelNumber) const {
    const std::vector<int>& listed = config.actionLevelNumbers;
    if (std::ranges::count(listed, levelNumber) > 0) return true;
    // A rate of 0 must stop here, or the remainder below would divide by zero.
    if (listed.empty() || config.repeatActionRate == -1 || config.repeatActionRate == 0) return false;
    return levelNumber > listed.back() && (levelNumber - listed.back()) % config.repeatActionRate == 0;
}

void MetaAction::OnLevelFinished(int levelNumber) {
    if (ContainsLevel(levelNumber)) HasPendingAction = true;
}

void BuilderMetaAction::OnLevelFinished(int levelNumber) {
    if (!ContainsLevel(levelNumber)) return;
    Modules::General::CustomPlayerPrefs::SetBool(wasBuilderShownKey, true);
    Modules::UiKit::Builder::BuilderService::Service()->AddFreeUnlock();
    HasPendingAction = false;
}

// The level is read through ActionLevelNumbers() because the parameter has already been moved into
// the base by then.
UnlockInterstitialMetaAction::UnlockInterstitialMetaAction(MetaActionConfig config)
    : MetaAction(std::move(config)),
      _unlockLevelNumber(ActionLevelNumbers().empty() ? -1 : ActionLevelNumbers().front()) {
    const auto settings = Modules::General::Services::AdvertisingManagerSettings();
    if (!settings) return;
    for (const auto& record : settings->AbTestData) {
        const auto rules = std::dynamic_pointer_cast<Modules::Advertising::IInGameAdvertisingAbTestData>(record);
        if (!rules) continue;
        rules->SetMinLevelForInterstitialShowing(_unlockLevelNumber);
        // Only the first record of the matching type is changed.
        return;
    }
}

}  // namespace Kestro::Gui
