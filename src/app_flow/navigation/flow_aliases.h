#pragma once

namespace Kestro::Gui {

/// The names of the flow's states.
struct FlowState {
    static constexpr const char* RunsCounter = "rc";
    static constexpr const char* MetaActions = "meta_actions";
    static constexpr const char* MetaActionsExit = "meta_actions_exit";
    static constexpr const char* Main = "main";
    static constexpr const char* RateUs = "rate_us";
    static constexpr const char* Gameplay = "gameplay";
    static constexpr const char* Win = "win";
    static constexpr const char* SingleChest = "single_chest";
    static constexpr const char* NineChest = "nine_chest";
    static constexpr const char* Collection = "collection";
    static constexpr const char* Roulette = "roulette";
    static constexpr const char* ItemStore = "item_store";
    static constexpr const char* BuilderFreeLook = "builder_free_look";
    static constexpr const char* BuilderUnlock = "builder_unlock";
    static constexpr const char* Settings = "settings";
};

/// The names of the transitions that buttons fire.
struct FlowTransition {
    static constexpr const char* ToGameplay = "to_gameplay";
    static constexpr const char* ToMain = "to_main";
    static constexpr const char* ToBuilderFreeLook = "to_builder_free_look";
    static constexpr const char* ToBuilderUnlock = "to_builder_unlock";
    static constexpr const char* ToRoulette = "to_roulette";
    static constexpr const char* ToShop = "to_shop";
    static constexpr const char* ToSettings = "to_settings";
};

/// The game's screen keys beside the kit's. No state shows them.
struct CustomScreenType {
    static constexpr const char* ShootMeasurer = "ShootMeasurer";
    static constexpr const char* InGameShop = "InGameShop";
    static constexpr const char* Lottery = "Lottery";
};

/// The game's popup keys beside the kit's; so far it needs none.
struct CustomPopupType {};

}  // namespace Kestro::Gui
