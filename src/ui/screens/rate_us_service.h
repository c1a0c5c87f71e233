#pragma once

#include "framework/singletons/scriptable_singleton.h"
#include "framework/singletons/singleton_behaviour.h"

namespace Modules::UiKit {

/// The game's store pages, and what the player has done about the prompt.
class RateUsSettings : public General::ScriptableSingleton<RateUsSettings> {
public:
    bool WasGameRated() const;
    void SetWasGameRated(bool value);
    bool WasGameRateShown() const;
    void SetWasGameRateShown(bool value);

    std::string urlIos;
    std::string urlAndroid;
    std::string urlAmazon;

    AUTHORED_FIELDS(RateUsSettings, Asset, urlIos, urlAndroid, urlAmazon);
};

/// Sends the player to the store.
class RateUsService : public General::SingletonBehaviour<RateUsService> {
public:
    void RateApp();
    void SetRated() { RateUsSettings::Instance()->SetWasGameRated(true); }
    bool TryToShowNativeRatePopupIos() { return false; }

    AUTHORED_FIELDS(RateUsService, SingletonBehaviour<RateUsService>);
};

}  // namespace Modules::UiKit
