#pragma once

#include "app_flow/meta_actions/meta_actions_data.h"
#include "framework/contracts/advertising_models.h"

namespace Kestro::Gui {

/// One scheduled offer. It becomes pending after a level of its schedule, and stays so until a flow state takes it.
class MetaAction : public Object {
public:
    explicit MetaAction(MetaActionConfig config) : config(std::move(config)) {}
    /// Of the class that the config's type calls for.
    static std::unique_ptr<MetaAction> Create(const MetaActionConfig& config);

    MetaActionType Type() const { return config.type; }
    const std::vector<int>& ActionLevelNumbers() const { return config.actionLevelNumbers; }
    bool ContainsLevel(int levelNumber) const;
    virtual void OnLevelFinished(int levelNumber);

    bool HasPendingAction = false;

private:
    MetaActionConfig config;
};

/// While it is the current action, it decides how the rewarded button of its placement behaves.
class IOverrideRewardMetaAction {
public:
    virtual ~IOverrideRewardMetaAction() = default;
    virtual Modules::General::RewardedVideoShowingAdsState RewardedVideoShowingAdsState() const = 0;
    virtual std::string Placement() const = 0;
};

class RewardedVideoMetaAction : public MetaAction, public IOverrideRewardMetaAction {
public:
    using AdsState = Modules::General::RewardedVideoShowingAdsState;

    RewardedVideoMetaAction(MetaActionConfig config, AdsState state, std::string placement)
        : MetaAction(std::move(config)), state(state), placement(std::move(placement)) {}

    AdsState RewardedVideoShowingAdsState() const override { return state; }
    std::string Placement() const override { return placement; }

private:
    AdsState state;
    std::string placement;
};

/// Grants a free builder unlock at once, and so is never left pending.
class BuilderMetaAction : public MetaAction {
public:
    static constexpr const char* wasBuilderShownKey = "was_builder_shown";

    using MetaAction::MetaAction;
    void OnLevelFinished(int levelNumber) override;
};

/// Sets the level from which interstitials show, when it is created.
class UnlockInterstitialMetaAction : public MetaAction {
public:
    explicit UnlockInterstitialMetaAction(MetaActionConfig config);

private:
    int _unlockLevelNumber;
};

}  // namespace Kestro::Gui
