/*
 * Builds the game's flow graph: creates the states, attaches music and sounds to their entry, and
 * links them with transitions. The hub is the centre: it leads to the offers, the offers and a won
 * level lead back to it, and its exit goes on to the menu or straight into a level. The states are
 * shared through the members of Graph, which CreateStates fills, so it must run before the other
 * steps. The conditions are stored as callbacks and evaluated later, while the flow is running.
 */
#include "app_flow/navigation/custom_flow_kit_builder.h"

#include "app_flow/flow_services.h"
#include "app_flow/level_screens/in_game_screen.h"
#include "app_flow/menu/custom_main_menu_settings.h"
#include "app_flow/navigation/flow_aliases.h"
#include "app_flow/navigation/hub_states.h"
#include "app_flow/navigation/loading_states.h"
#include "app_flow/navigation/offer_states.h"
#include "builder/data/builder_common_data.h"
#include "builder/game/custom_builder_settings.h"
#include "builder/game/custom_builder_states.h"
#include "builder/service/builder_service.h"
#include "framework/services.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/meta/chests_service.h"
#include "rewards/roulette/roulette_service.h"
#include "rewards/three_item_shop/my_three_items_shop_screen_settings.h"
#include "ui/screens/settings_popup_base.h"

namespace Kestro::Gui {

using namespace Modules::UiKit;
using Services::MusicState;

namespace {

bool HasFreeUnlock() {
    return Builder::BuilderService::Service()->HasFreeUnlock();
}

// A free unlock is what BuilderMetaAction grants when its level is finished. That action is never
// left pending, so the hub recognises a due building by the unlock and not through IsPending.
bool IsBuilderUnlockDue() {
    return Services::GameManager::Instance()->IsBuilderTurnedOn() && HasFreeUnlock() &&
           !Services::DataHub::Instance()->Builder()->SkipMetaState();
}

// Having exactly the required number of keys is enough.
bool HasKeysForChestRoom() {
    return Modules::General::Services::StatisticsManager()->CurrentKeysCount() >=
           Services::NineChests::KeysRequiredToShowScreen;
}

// Only looks at the flag. Taking the action here would use up an offer merely by testing a
// transition.
bool IsPending(MetaActionType type) {
    return Flow::Hub()->MetaActionsManager()->HasPendingAction(type);
}

/// The states while they are being wired.
class Graph {
public:
    explicit Graph(Ref<ISequencer> flow) : sequencer(std::move(flow)) {}

    // Must be called first, as the other methods use the Refs that it fills.
    void CreateStates();
    void HookSounds() const;
    void WireMenu() const;
    void WireHub() const;
    void WireLevel() const;
    void WireReturnsToHub() const;

private:
    using State = Ref<SequencerState>;

    // Wraps one condition in the list form that GoesTo accepts, bound to this sequencer.
    PredicateList When(std::function<bool()> condition) const { return {Predicate(sequencer, std::move(condition))}; }
    void OpenSettingsFrom(const State& state) const;

    Ref<ISequencer> sequencer;
    // These three keep their concrete types because the wiring uses members of theirs, such as
    // RunsCount, MetaExitCounter and Initialize.
    Ref<RunsCounterState> runsCounter;
    Ref<MetaActionsSequencerState> hub;
    Ref<ExitMetaActionsSequencerState> hubExit;
    State roulette;
    State menu;
    State rateUs;
    State gameplay;
    State win;
    State singleChest;
    State nineChest;
    State collection;
    State itemStore;
    State builderFreeLook;
    State builderUnlock;
    State settings;
};

void Graph::CreateStates() {
    runsCounter = sequencer->CreateState<RunsCounterState>(FlowState::RunsCounter, "$runs");
    runsCounter->data = Modules::General::DataStateService::Instance();
    hub = sequencer->CreateState<MetaActionsSequencerState>(FlowState::MetaActions);
    hubExit = sequencer->CreateState<ExitMetaActionsSequencerState>(FlowState::MetaActionsExit);
    // The exit state is given the hub, so the hub has to be created before it.
    hubExit->Initialize(hub);
    menu = sequencer->CreateState<MenuSequencerState>(FlowState::Main, UiScreenType::Main, "mainMenu",
                                                      std::make_shared<CustomMainMenuSettings>(sequencer));
    rateUs = sequencer->CreateState<RateUsSequencerState>(FlowState::RateUs);
    gameplay = sequencer->CreateState<GameSequencerState>(FlowState::Gameplay, UiScreenType::Ingame, "startGame",
                                                          std::make_shared<IngameScreenSettings>(sequencer));
    win = sequencer->CreateState(FlowState::Win, UiScreenType::ResultWin, "win");
    singleChest = sequencer->CreateState<SingleChestSequencerState>(FlowState::SingleChest, UiScreenType::SingleChest,
                                                                    "single_chest");
    nineChest =
        sequencer->CreateState<ChestsRoomSequencerState>(FlowState::NineChest, UiScreenType::ChestRoom, "nine_shest");
    collection = sequencer->CreateState<GalleryScreenSequencerState>(
        FlowState::Collection, UiScreenType::Collections, "gallery", GalleryScreenSequencerState::CreateSettings());
    roulette = sequencer->CreateState<RouletteSequencerState>(FlowState::Roulette, UiScreenType::Roulette, "roulette",
                                                              RouletteSequencerState::CreateSettings());
    itemStore = sequencer->CreateState<ThreeItemShopSequencerState>(FlowState::ItemStore, UiScreenType::ThreeItemShop,
                                                                    "three_item_shop",
                                                                    std::make_shared<MyThreeItemsShopScreenSettings>());
    // Each of the two builder states gets a settings object of its own, so a change to one does
    // not reach the other.
    builderFreeLook = sequencer->CreateState<Builder::CustomBuilderFreeLookState>(
        FlowState::BuilderFreeLook, "", "", std::make_shared<Builder::CustomBuilderSettings>());
    builderUnlock = sequencer->CreateState<Builder::CustomBuilderUnlockState>(
        FlowState::BuilderUnlock, "", "", std::make_shared<Builder::CustomBuilderSettings>());
    settings = sequencer->CreateState(FlowState::Settings, UiPopupType::Settings, "settings",
                                      std::make_shared<PopupSettingsSettings>());
    // Settings is a popup opened from the menu and from a running level, not a screen that
    // replaces them.
    settings->IsExclusiveUI = false;
}

void Graph::HookSounds() const {
    const auto playMusicIn = [this](const State& state, MusicState music) {
        // The music is captured by value, because the handler runs long after playMusicIn has
        // returned.
        state->OnEnterEvent.Add(sequencer, [music] { Flow::Hub()->MusicManager()->SetMusic(music); });
    };
    playMusicIn(menu, MusicState::Lobby);
    gameplay->OnEnterEvent.Add(sequencer, [] { Flow::PlaySound("game_enter"); });
    for (const State& state : {builderFreeLook, builderUnlock}) playMusicIn(state, MusicState::Builder);
    for (const State& state : {singleChest, nineChest, roulette, itemStore}) playMusicIn(state, MusicState::Meta);
}

// Used for both the menu and gameplay. No transition out of settings is wired, so the way back to
// whichever state opened it rests on the Rollback exit type.
void Graph::OpenSettingsFrom(const State& state) const {
    state->MakeTransition(settings)
        .SetAlias(FlowTransition::ToSettings)
        .SetExitType(StateExitType::Rollback)
        .SetShouldSuspendState(true);
}

void Graph::WireMenu() const {
    // Two transitions answer to the alias ToBuilderFreeLook. The one that requires a free unlock
    // is listed before the unconditional one; swapping them could send a player with an unlock
    // waiting into the free look instead.
    menu->GoesTo(gameplay, FlowTransition::ToGameplay)
        .GoesTo(builderUnlock, FlowTransition::ToBuilderFreeLook, StateExitType::Rollback, When(HasFreeUnlock))
        .GoesTo(builderFreeLook, FlowTransition::ToBuilderFreeLook, StateExitType::Rollback)
        .GoesTo(roulette, FlowTransition::ToRoulette, StateExitType::Rollback)
        .GoesTo(collection, FlowTransition::ToShop, StateExitType::Rollback);
    OpenSettingsFrom(menu);
    collection->GoesTo(menu, FlowTransition::ToMain);
}

void Graph::WireHub() const {
    // The two chest conditions are exact opposites, so the key count decides between them: below
    // KeysRequiredToShowScreen only singleChest is open, from that number on only nineChest. The
    // exit carries no condition, so the hub has a way out when no offer applies.
    hub->GoesTo(rateUs)
        .GoesTo(builderUnlock, FlowTransition::ToBuilderUnlock, When(IsBuilderUnlockDue))
        .GoesTo(singleChest, When(std::not_fn(HasKeysForChestRoom)))
        .GoesTo(nineChest, When(HasKeysForChestRoom))
        .GoesTo(itemStore, When([] { return IsPending(MetaActionType::ThreeItemsShop); }))
        .GoesTo(roulette, When([state = roulette] {
                    // Being due is not enough: the roulette must also be available when the
                    // condition is evaluated. The state is captured as a copy of the Ref, as the
                    // Graph is gone by then.
                    return IsPending(MetaActionType::Roulette) && RouletteService::IsRouletteAvailable(state->Settings);
                }))
        .GoesTo(hubExit);
    // Has to follow the last GoesTo of the hub, since a transition added afterwards would miss the
    // sort.
    hub->SortTransitions();

    // Copies both Refs instead of capturing this, because the Graph does not outlive the building.
    // With an exit counter of 1 and a run count of 1 the player goes straight into a level; a
    // second exit, or a second run, leads to the menu.
    const auto isVeryFirstExit = [hub = hub, runs = runsCounter] {
        return hub->MetaExitCounter <= 1 && runs->RunsCount() < 2;
    };
    // The conditional way comes first and the menu is the fallback.
    hubExit->GoesTo(gameplay, When(isVeryFirstExit)).GoesTo(menu);
}

void Graph::WireLevel() const {
    // Gameplay also leads to itself, so another level can start without a detour through the menu
    // or the hub.
    gameplay->GoesTo(win).GoesTo(menu, FlowTransition::ToMain).GoesTo(gameplay, FlowTransition::ToGameplay);
    OpenSettingsFrom(gameplay);
}

void Graph::WireReturnsToHub() const {
    // The list needs a single element type, hence the conversion of runsCounter. The states that
    // are entered only from the menu, builderFreeLook and collection, are left out, as they do not
    // return to the hub.
    for (const State& state :
         {win, State(runsCounter), rateUs, builderUnlock, nineChest, singleChest, itemStore, roulette}) {
        state->GoesTo(hub);
    }
}

}  // namespace

void CustomFlowKitBuilder::BuildHalvorin(const Ref<ISequencer>& sequencer) {
    // The Graph lives only for this call, so callbacks handed to the sequencer must not keep a
    // pointer to it. After CreateStates the Wire methods can run in either order, as no state gets
    // its outgoing transitions from two of them.
    Graph graph(sequencer);
    graph.CreateStates();
    graph.HookSounds();
    graph.WireMenu();
    graph.WireHub();
    graph.WireLevel();
    graph.WireReturnsToHub();
}

}  // namespace Kestro::Gui
