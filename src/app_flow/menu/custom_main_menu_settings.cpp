/*
 * Fills the main menu's settings with callbacks that start flow transitions and with getters that
 * read the currency service. The constructor does all the wiring, and the menu screen later calls
 * what it finds there.
 */
#include "app_flow/menu/custom_main_menu_settings.h"

#include "app_flow/flow_services.h"
#include "app_flow/navigation/flow_aliases.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/menu_data.h"

namespace Kestro::Gui {

CustomMainMenuSettings::CustomMainMenuSettings(const Ref<Modules::UiKit::ISequencer>& sequencer) {
    const auto execute = [sequencer](const char* alias) {
        // The callback takes copies of the sequencer and the alias pointer because it outlives the
        // constructor. The alias must therefore be a string that lasts, such as a constant.
        return Callback<>(sequencer, [sequencer, alias] { sequencer->ExecuteTransition(alias); });
    };
    // Capturing by reference works because this helper is called just within the constructor. The
    // callback it returns holds its own copy of the transition.
    const auto executeBehindFade = [&](const char* alias) {
        return Callback<>(sequencer, [transition = execute(alias)] { DoFade(transition); });
    };

    OnPlayClicked = {sequencer, [play = execute(FlowTransition::ToGameplay)] {
                         // The lobby flag is read at the click, so a later change of the menu data
                         // still counts. Without a lobby, play starts with no fade.
                         if (!Services::DataHub::Instance()->Menu()->showLobby) return play();
                         DoFade(play);
                     }};
    GetCurrencyAmount = {Flow::Hub()->CurrencyService(), &Services::ICurrencyService::GetMoney};
    KeysCount = {Flow::Hub()->CurrencyService(), &Services::ICurrencyService::GetKeys};
    IsBonusLevel = IsRouletteAvailable = {sequencer, [] { return false; }};
    OnRouletteClicked = executeBehindFade(FlowTransition::ToRoulette);
    OnBuilderClicked = executeBehindFade(FlowTransition::ToBuilderFreeLook);
    OnSettingsClicked = execute(FlowTransition::ToSettings);
    OnShopClicked = executeBehindFade(FlowTransition::ToShop);
}

void CustomMainMenuSettings::DoFade(Callback<> OnComplete) {
    Flow::BehindWave(std::move(OnComplete));
}

}  // namespace Kestro::Gui
