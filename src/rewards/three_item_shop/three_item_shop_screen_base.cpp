/*
 * Runs a shop screen of reward slots, from drawing the offers to closing. Initialize draws a
 * reward per slot, rearranges them, fills gaps with coins and sets up the slots with callbacks
 * into the settings. When a slot opens, RewardSlot_OnOpen pays out, refreshes the slots and money
 * display, and shows the unlock popup. ReactOnUnlock plays the buying animation and, once nothing
 * more can be opened, trades the slots for a continue button. The view is a separate scene object
 * that this screen creates, shows, hides and destroys.
 */
#include "rewards/three_item_shop/three_item_shop_screen_base.h"

#include "rewards/pool/rewards_pool.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit {

using Kestro::Gui::Reward;
using Kestro::Gui::RewardPtr;
using Kestro::Gui::RewardType;

namespace {

constexpr const char* unlockShowReason = "unlock_in_three_item_shop";
constexpr float groupFadeDuration = 0.3f;

// A null reward counts as no item, so callers need no check of their own.
bool IsItem(const RewardPtr& reward) {
    return reward && reward->Type == RewardType::Content;
}

}  // namespace

void ThreeItemShopScreenBase::Initialize(const ScreenSettings& screenSettings, const StateEvents& stateEvents) {
    UiScreen::Initialize(screenSettings, stateEvents);
    settings = SettingsAs<IThreeItemShopScreenSettings>(screenSettings);
    // Settings of another type stop the set-up here and leave the slots as they were.
    if (!settings) return;
    moneyWidget->Initialize(settings->GetMoney());
    std::vector<ThreeItemShopRewardInfo> infos = settings->RewardInfos();
    // Extra offers are allowed and ignored; too few would make the loop below read past the end.
    if (infos.size() < slots.size()) throw ArgumentError("The shop needs an offer for each of its slots");

    std::array<RewardPtr, SlotsCount> drawn;
    // Draws from the last slot to the first, one list request per slot. The settings may count
    // these requests, so adding or skipping one can upset their rotation.
    for (int slot = SlotsCount - 1; slot >= 0; --slot) {
        // Slots are numbered from 1 in the pool's keys: slot 0 uses the prefix followed by 1.
        const std::string meta = RewardsPoolMetaPrefix + std::to_string(slot + 1);
        drawn[static_cast<std::size_t>(slot)] =
            Reward::CreateFromPool(meta, settings->GetRewardsPoolListsSlot(slot), settings->ShouldSkipReservedReward(),
                                   settings->ShouldReserveReward());
    }
    const std::array<RewardPtr, SlotsCount> positions = Arrange(drawn);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ThreeItemShopRewardInfo& info = infos[i];
        info.reward = positions.at(i);
        // The last slot is opened by a video even when it holds an item; the others are only when
        // they hold none.
        info.isAds = !IsItem(info.reward) || i + 1 == slots.size();
        slots[i]->Initialize(info, {this, &ThreeItemShopScreenBase::RewardSlot_OnOpen},
                             {this, [this] { return settings->GetMoney(); }},
                             {this, [this](int amount, const std::string& id) { settings->SpendMoney(amount, id); }},
                             settings->CanUseAdsButtonAgainstInactive(), settings->Placement());
    }
    // Created once and reused when the screen is initialised again.
    if (!shopView) shopView = Instantiate(shopViewTemplate, settings->Root());
    ShowSlots();
}

// Puts an item in the last position whenever at least one was drawn, and coins in the gaps. With
// only the first drawn, the result is coins, coins, first; with only the second, coins, coins,
// second.
std::array<RewardPtr, ThreeItemShopScreenBase::SlotsCount> ThreeItemShopScreenBase::Arrange(
    const std::array<RewardPtr, SlotsCount>& drawn) {
    const auto& [first, second, third] = drawn;
    const auto coins = [this](int slot) { return settings->GetRewardForSlot(slot); };
    const auto orCoins = [&](const RewardPtr& reward, int slot) { return reward ? reward : coins(slot); };
    // The second item moves to the front and leaves the middle to the coins of slot 0.
    if (third && second && !first) return {second, coins(0), third};
    if (first && !second && !third) return {coins(2), coins(1), first};
    // Here each reward keeps its own place, and a gap gets the coins of that slot. This also
    // covers a draw with no items, which gives three coin offers.
    if (third || !second) return {orCoins(first, 0), orCoins(second, 1), orCoins(third, 2)};
    // Only the second without the third is left: it takes the last place, and the last slot's
    // coins move to the middle.
    return {orCoins(first, 0), coins(2), second};
}

void ThreeItemShopScreenBase::OnCreated() {
    UiScreen::OnCreated();
    ShowSlots();
}

void ThreeItemShopScreenBase::OnDestroyed() {
    // The view hangs under the settings' root rather than this screen, so it has to be destroyed
    // explicitly.
    if (shopView) Destroy(shopView->GetObject());
    UiScreen::OnDestroyed();
}

void ThreeItemShopScreenBase::OnActivated() {
    UiScreen::OnActivated();
    clicks.Add(buttonClose, {this, &ThreeItemShopScreenBase::ButtonClose_OnClick});
    clicks.Add(continueButton, {this, &ThreeItemShopScreenBase::ButtonClose_OnClick});
    if (shopView) shopView->GetObject()->SetActive(true);
}

void ThreeItemShopScreenBase::OnDeactivated() {
    clicks.Clear();
    if (shopView) shopView->GetObject()->SetActive(false);
    UiScreen::OnDeactivated();
}

// The reward must not be null, which holds as long as the settings give a coin reward for each
// gap.
void ThreeItemShopScreenBase::RewardSlot_OnOpen(const ThreeItemShopRewardInfo& info) {
    const RewardPtr& reward = info.reward;
    if (IsItem(reward)) Kestro::Gui::RewardsPool::Service()->MarkAsReceived(reward->Id);
    settings->OnOpen(reward);
    // The payment may have left other slots too dear, and coins won may have made them affordable.
    for (const Ref<ThreeItemShopRewardSlot>& slot : slots) slot->RefreshLabels();
    moneyWidget->SetMoneyCount(settings->GetMoney());

    auto popupSettings = std::make_shared<Kestro::Gui::PopupUnlockSettings>();
    popupSettings->RewardAmount = reward->Amount;
    popupSettings->RewardObject = reward->PreviewObject();
    // The icon is only a fallback for a reward without a preview object.
    if (!popupSettings->RewardObject) popupSettings->RewardSprite = reward->Icon();
    popupSettings->OnScreenHide = {this, &ThreeItemShopScreenBase::OnNewItemUnlockPanelClose};
    CreatePopupUnlock(popupSettings);
}

void ThreeItemShopScreenBase::CreatePopupUnlock(
    const std::shared_ptr<Kestro::Gui::PopupUnlockSettings>& popupSettings) {
    GetUiManager()->Show(UiPopupType::Unlock, unlockShowReason, popupSettings, nullptr);
}

void ThreeItemShopScreenBase::ReactOnUnlock() {
    if (shopView) shopView->PlayBuyingAnimation();
    // The slots are locked before the fade, so nothing can be tapped while they vanish.
    if (!IsSoldOut()) return;
    slotsCanvasGroup->SetInteractable(false);
    Tween::Fade(this, slotsCanvasGroup, 0, groupFadeDuration).OnComplete([this] { ShowContinue(); });
}

// Unaffordable counts as sold out: two opened slots and one priced 100 against a balance of 60
// give true. An unopened video slot can always be opened, so it gives false.
bool ThreeItemShopScreenBase::IsSoldOut() const {
    return std::ranges::all_of(
        slots, [](const Ref<ThreeItemShopRewardSlot>& slot) { return slot->IsOpened() || !slot->CanBeOpened(); });
}

void ThreeItemShopScreenBase::SetSlotsInteractable(bool value) {
    slotsCanvasGroup->SetInteractable(value);
}

void ThreeItemShopScreenBase::ButtonClose_OnClick() {
    Close();
}

void ThreeItemShopScreenBase::Close() {
    GetUiManager()->Hide(ItemType(), "close");
    // Settings can be null if Initialize was given another type, and closing still has to work
    // then.
    if (settings) settings->OnClose();
}

void ThreeItemShopScreenBase::ShowSlots() {
    SetGroup(slotsCanvasGroup, true, true, 1);
    SetGroup(continueCanvasGroup, false, false, 0);
}

void ThreeItemShopScreenBase::ShowContinue() {
    SetGroup(slotsCanvasGroup, false, false, 0);
    // Starts transparent but already active, since the fade that follows raises the alpha from 0
    // to 1.
    SetGroup(continueCanvasGroup, true, true, 0);
    Tween::Fade(this, continueCanvasGroup, 1, groupFadeDuration);
}

void ThreeItemShopScreenBase::SetGroup(const Ref<CanvasGroup>& group, bool shown, bool interactable, float alpha) {
    if (!group) return;
    group->GetObject()->SetActive(shown);
    group->SetInteractable(interactable);
    group->SetAlpha(alpha);
}

}  // namespace Modules::UiKit
