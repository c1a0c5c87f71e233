#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "rewards/roulette/roulette_reward_info.h"
#include "rewards/roulette/roulette_util.h"
#include "ui/widgets/helpers/common_animation.h"

namespace Drennick::Roulette {

namespace RouletteUtil = Kestro::Gui::RouletteUtil;
using CommonAnimation = Modules::UiKit::CommonAnimation;

/// A segment of a wheel that shows a reward of the kind model, with one visual for each kind.
class RouletteElement : public Behaviour {
public:
    /// The parts that show one kind of reward.
    struct RewardVisual {
        RouletteRewardType type = RouletteRewardType::None;
        Ref<SceneObject> root;
        Ref<Image> activeIcon;
        Ref<Image> claimedIcon;
        Ref<Text> textInfo;
        Ref<SceneObject> availableRoot;
        Ref<SceneObject> claimedRoot;

        AUTHORED_RECORD(RewardVisual, type, root, activeIcon, claimedIcon, textInfo, availableRoot, claimedRoot);
    };

    const std::shared_ptr<Roulette::RouletteRewardInfo>& GetRouletteRewardInfo() const { return rewardInfo; }

    void SetupReward(std::shared_ptr<Roulette::RouletteRewardInfo> info) { rewardInfo = std::move(info); }
    /// Shows the visual of the reward's kind, available or claimed; the icons stay as they are.
    void RefreshVisual();
    void ShowWinEffect();
    void HideWinEffect();
    void SetBackColor(Color color) { back->SetColor(color); }

private:
    void OnCreated() override { HideWinEffect(); }
    void OnDestroyed() override { Tween::KillByTarget(this); }

    Ref<Image> back;
    std::vector<RewardVisual> rewardVisuals;
    Ref<ParticleSystem> idleRewardEffect;

    std::shared_ptr<Roulette::RouletteRewardInfo> rewardInfo;

    AUTHORED_FIELDS(RouletteElement, Behaviour, back, rewardVisuals, idleRewardEffect);
};

}  // namespace Drennick::Roulette
