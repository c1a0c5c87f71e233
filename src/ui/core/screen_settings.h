#pragma once

#include "engine/engine.h"

namespace Modules::UiKit {

/// What a screen or popup is configured with; each reads the interface that it expects.
class IScreenSettings {
public:
    virtual ~IScreenSettings() = default;
};

class IAdvertisedScreenSettings : public virtual IScreenSettings {
public:
    /// The rewarded placement that the screen offers.
    virtual std::string Placement() const = 0;
};

class IRewardedScreenSettings : public virtual IScreenSettings {
public:
    virtual bool ShouldSkipReservedReward() const = 0;
    virtual bool ShouldReserveReward() const = 0;
};

/// Tells whoever showed an item when it starts to show and to hide.
class IScreenStateEvents {
public:
    virtual ~IScreenStateEvents() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> OnShow;
    Event<> OnHide;
};

class ScreenStateEvents : public IScreenStateEvents {
public:
    void Show() override { OnShow.Raise(); }
    void Hide() override { OnHide.Raise(); }
};

using ScreenSettings = std::shared_ptr<IScreenSettings>;
using StateEvents = std::shared_ptr<IScreenStateEvents>;

/// Null for no settings; settings of another kind are an error.
template <class T>
std::shared_ptr<T> SettingsAs(const ScreenSettings& settings) {
    auto cast = std::dynamic_pointer_cast<T>(settings);
    if (settings && !cast) throw InvalidOperationError("Specified cast is not valid: expected " + TypeName<T>());
    return cast;
}

}  // namespace Modules::UiKit
