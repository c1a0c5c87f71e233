#pragma once

#include "engine/render/sprite.h"
#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

/// What the unlock popup celebrates: a model or a picture, and an amount.
class IPopupUnlockSettings : public virtual Modules::UiKit::IScreenSettings {
public:
    virtual std::shared_ptr<Sprite> RewardSprite() const = 0;
    /// A template.
    virtual Ref<SceneObject> RewardObject() const = 0;
    /// Builds the preview under its parent, in place of `RewardObject`.
    virtual std::function<Ref<SceneObject>(const Ref<Transform>&)> RewardObjectFactory() const = 0;
    virtual std::optional<std::string> RewardObjectAnimatorStateName() const = 0;
    /// Shown above 1.
    virtual int RewardAmount() const = 0;
    /// Runs once the popup has been told to hide.
    virtual Callback<> OnScreenHide() const = 0;
};

class PopupUnlockSettings : public IPopupUnlockSettings {
public:
    std::shared_ptr<Sprite> RewardSprite() const override { return rewardSprite; }
    Ref<SceneObject> RewardObject() const override { return rewardObject; }
    std::function<Ref<SceneObject>(const Ref<Transform>&)> RewardObjectFactory() const override {
        return rewardObjectFactory;
    }
    std::optional<std::string> RewardObjectAnimatorStateName() const override { return rewardObjectAnimatorStateName; }
    int RewardAmount() const override { return rewardAmount; }
    Callback<> OnScreenHide() const override { return onScreenHide; }

    std::shared_ptr<Sprite> rewardSprite;
    Ref<SceneObject> rewardObject;
    std::function<Ref<SceneObject>(const Ref<Transform>&)> rewardObjectFactory;
    std::optional<std::string> rewardObjectAnimatorStateName;
    int rewardAmount = 0;
    Callback<> onScreenHide;
};

}  // namespace Kestro::Gui
