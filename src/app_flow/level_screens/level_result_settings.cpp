/*
 * Gathers what the result screen needs from a finished level: rewards are copied as fixed numbers,
 * while money is read and earned through live currency callbacks.
 */
#include "app_flow/level_screens/level_result_settings.h"

#include "app_flow/flow_services.h"
#include "puzzle/segments/levels/finish_info.h"

namespace Kestro::Gui {

// OnGetCoinsAd copies OnGetCoins, so OnGetCoins must be declared first in the class, as members
// initialise in declaration order.
LevelResultSettings::LevelResultSettings(const Ref<Modules::UiKit::ISequencer>&, Ref<Gui::InGameScreen> inGameScreen,
                                         const Drennick::Pipes::LevelFinishInfo& info)
    : CurrentStarsCount(Flow::Hub()->CurrencyService()->GetStars()),
      StarsReward(info.StarsCount),
      CoinsReward(info.MoneyReward),
      CollectedCoins(info.CollectedCoins),
      CoinsRewardMultiplier(info.CoinsRewardMultiplier),
      GetCurrency(Flow::Hub()->CurrencyService(), &Services::ICurrencyService::GetMoney),
      OnGetCoins(Flow::Hub()->CurrencyService(), &Services::ICurrencyService::EarnMoney),
      OnGetCoinsAd(OnGetCoins),
      InGameScreen(std::move(inGameScreen)),
      LevelFinishInfo(std::make_shared<Drennick::Pipes::LevelFinishInfo>(info)) {}

}  // namespace Kestro::Gui
