/*
 * Turns pending meta actions into screens. CanEnter only asks whether an action is pending,
 * OnEnter takes it, and OnExit hands the taken action back as finished. States with settings of
 * their own build them before the base OnEnter. The chest room and the gallery share that pattern
 * but take no action.
 */
#include "app_flow/navigation/offer_states.h"

#include "app_flow/collection/custom_gallery_screen.h"
#include "app_flow/flow_services.h"
#include "app_flow/meta_actions/meta_actions_manager.h"
#include "game_services/meta/chests_service.h"
#include "game_services/meta/rate_us_service.h"
#include "rewards/chests/custom_chest_room_settings.h"
#include "rewards/chests/custom_single_chest_settings.h"
#include "rewards/roulette/custom_roulette_settings.h"
#include "rewards/three_item_shop/my_three_items_shop_screen_settings.h"
#include "ui/flow/flow_sequencer.h"

namespace Kestro::Gui {

using Modules::UiKit::ScreenSettings;
using Modules::UiKit::SettingsAs;

bool OfferSequencerState::IsPending(MetaActionType type) {
    return Flow::Hub()->MetaActionsManager()->HasPendingAction(type);
}

bool OfferSequencerState::TryTake(MetaActionType type) {
    // Each call overwrites the stored action, with null if none was pending. OnExit does not clear
    // it, so a subclass must call this on every entry, or an old action would be finished twice.
    _metaAction = Flow::Hub()->MetaActionsManager()->TryUsePendingAction(type);
    return bool(_metaAction);
}

void OfferSequencerState::OnExit(Data data) {
    SequencerState::OnExit(data);
    // The action is null here if the state was entered without one, as the roulette can be from
    // the menu.
    Flow::Hub()->MetaActionsManager()->FinishAction(_metaAction);
}

void RateUsSequencerState::OnEnter(Data) {
    if (TryTake(MetaActionType::RateUs)) {
        Log::Info("Try show RateUs");
        Flow::Hub()->RateUs()->TryShowRateUs();
    }
    // Closes whether or not an action was taken, and without the base OnEnter.
    CloseState();
}

ScreenSettings RouletteSequencerState::CreateSettings() {
    return std::make_shared<CustomRouletteSettings>(Flow::Hub()->PlayerDataService()->IsFirstRouletteSpin());
}

void RouletteSequencerState::OnEnter(Data data) {
    // The result is ignored on purpose: without an action the roulette opens all the same.
    TryTake(MetaActionType::Roulette);
    // Rebuilt on each entry, so that the first-spin flag is current.
    Settings = CreateSettings();
    SequencerState::OnEnter(data);
}

bool SingleChestSequencerState::CanEnter() {
    const bool isPending = IsPending(MetaActionType::ChestFree) || IsPending(MetaActionType::ChestRewarded);
    // An action alone is not enough, there must be a reward too. It is only peeked at here, and
    // taken in OnEnter.
    return isPending && Flow::Hub()->Chests()->SingleChest()->PeekReward();
}

void SingleChestSequencerState::OnEnter(Data data) {
    // The free chest goes first. If it is taken, the second call does not run, and a rewarded
    // action stays pending for another visit.
    if (!TryTake(MetaActionType::ChestFree) && !TryTake(MetaActionType::ChestRewarded)) return CloseState();
    Settings = std::make_shared<CustomSingleChestSettings>(Flow::Hub()->Chests()->SingleChest()->TakeReward());
    SequencerState::OnEnter(data);
}

bool ThreeItemShopSequencerState::CanEnter() {
    return IsPending(MetaActionType::ThreeItemsShop) &&
           SettingsAs<MyThreeItemsShopScreenSettings>(Settings)->IsShopAvailable();
}

void ThreeItemShopSequencerState::OnEnter(Data data) {
    // Unlike the other offers, this one builds no settings: they must have been assigned before
    // CanEnter is asked, which reads the shop's availability from them.
    if (!TryTake(MetaActionType::ThreeItemsShop)) return CloseState();
    SequencerState::OnEnter(data);
}

void ChestsRoomSequencerState::OnEnter(const Modules::UiKit::StateTransitionData& data) {
    const auto settings =
        std::make_shared<CustomChestRoomSettings>(Flow::Hub()->Chests(), Flow::Hub()->CurrencyService());
    const Ref<Services::IPlayerDataService> playerData = Flow::Hub()->PlayerDataService();
    if (!playerData->WasChestRoomShowed()) {
        // The first three keys always find the best prize.
        settings->SetBestPrizeOpenIndex(Random::Range(0, Services::NineChests::MaxKeysCount));
        // Set as soon as the room is entered, so a second visit gets no chosen index, even if the
        // first was left without opening a chest.
        playerData->SetWasChestRoomShowed(true);
    }
    Settings = settings;
    SequencerState::OnEnter(data);
}

ScreenSettings GalleryScreenSequencerState::CreateSettings() {
    return std::make_shared<CustomGallerySettings>(Flow::Sequencer());
}

void GalleryScreenSequencerState::OnEnter(const Modules::UiKit::StateTransitionData& data) {
    // Fresh settings on each entry replace those of the last visit.
    Settings = CreateSettings();
    SequencerState::OnEnter(data);
}

}  // namespace Kestro::Gui
