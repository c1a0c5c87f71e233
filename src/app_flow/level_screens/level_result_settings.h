#pragma once

#include "ui/core/screen_settings.h"

namespace Drennick::Pipes {
struct LevelFinishInfo;
}
namespace Modules::UiKit {
class ISequencer;
}

namespace Kestro::Gui {

class InGameScreen;

/// What a won level pays, and how the result screen credits it.
class LevelResultSettings : public Modules::UiKit::IScreenSettings {
public:
    /// The amount, then its analytics category and item id.
    using Credit = Callback<int, const std::string&, const std::string&>;

    LevelResultSettings(const Ref<Modules::UiKit::ISequencer>& sequencer, Ref<Gui::InGameScreen> inGameScreen,
                        const Drennick::Pipes::LevelFinishInfo& info);

    int CurrentStarsCount;
    int StarsReward;
    int CurrentShapeStarsCount = 1;
    int CoinsReward;  ///< Includes `CollectedCoins`.
    int CollectedCoins;
    int CoinsRewardMultiplier;
    Delegate<int()> GetCurrency;
    Callback<int> OnGetStars;
    Credit OnGetCoins;
    Credit OnGetCoinsAd;
    Callback<> OnRewardComplete;
    Ref<Gui::InGameScreen> InGameScreen;
    std::shared_ptr<const Drennick::Pipes::LevelFinishInfo> LevelFinishInfo;
};

}  // namespace Kestro::Gui
