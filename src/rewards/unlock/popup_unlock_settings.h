#pragma once

#include "engine/render/sprite.h"
#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

/// What the unlock popup celebrates, and what happens once it has gone.
class IPopupUnlockSettings : public virtual Modules::UiKit::IScreenSettings {
public:
    std::shared_ptr<Sprite> RewardSprite;  ///< Shown when set.
    Ref<SceneObject> RewardObject;         ///< A template, instantiated as the 3D preview.
    /// Builds the preview under the given parent instead of `RewardObject`.
    Delegate<Ref<SceneObject>(const Ref<Transform>&)> RewardObjectFactory;
    std::optional<std::string> RewardObjectAnimatorStateName;
    int RewardAmount = 0;     ///< Shown when above 1.
    Callback<> OnScreenHide;  ///< Runs once the popup has been told to hide.
};

class PopupUnlockSettings : public IPopupUnlockSettings {};

}  // namespace Kestro::Gui
