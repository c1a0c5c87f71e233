/*
 * Drives one shop slot from set-up to opening. Initialize picks a mode from the offer and shows
 * the matching parts. A priced slot checks the balance through a callback and may turn into a
 * video slot when coins run short. Clicks and video results both lead to Open, which marks the
 * slot as opened and then tells the screen. The screen answers by refreshing the labels of its
 * slots, so the slot's state must be settled before that call.
 */
#include "rewards/three_item_shop/three_item_shop_reward_slot.h"

namespace Modules::UiKit {

using Kestro::Gui::RewardType;

void ThreeItemShopRewardSlot::Initialize(const ThreeItemShopRewardInfo& info, OpenCallback onOpenCallback,
                                         Delegate<int()> getMoneyCallback,
                                         Callback<int, const std::string&> spendMoneyCallback,
                                         bool canUseAdsAgainstInactiveSlot, const std::string& videoPlacement) {
    rewardInfo = info;
    onOpen = std::move(onOpenCallback);
    getMoney = std::move(getMoneyCallback);
    spendMoney = std::move(spendMoneyCallback);
    canUseAdsAgainstInactive = canUseAdsAgainstInactiveSlot;
    placement = videoPlacement;
    const bool isItem = info.reward && info.reward->Type == RewardType::Content;
    // Only an item not marked for ads is sold for coins. Coins and a missing reward end up in
    // video mode even when isAds is false.
    currentMode = !info.isAds && isItem ? Mode::Price : Mode::Ads;
    isOpened = false;

    // The slot can be initialised again, so whatever an earlier offer or opening left visible is
    // hidden first.
    for (const Ref<SceneObject>& part :
         {priceOpened, priceButtonRoot, priceOutline, adsOpened, adsButtonRoot, adsOutline})
        Show(part, false);
    if (priceButton) priceButton->GetObject()->SetActive(false);
    if (rewardVideoButton) rewardVideoButton->GetObject()->SetActive(false);

    if (currentMode == Mode::Price) {
        price = info.price;
        for (const Ref<Text>& label : textPriceLabels) label->SetText(std::to_string(price));
        Show(priceButtonRoot, true);
        priceButton->GetObject()->SetActive(true);
        Show(priceOutline, true);
        // May switch the slot to video mode at once if the balance is already too low.
        UpdatePriceLabels();
    } else {
        InitializeButtonAsRewarded();
    }
    UpdateRewardView();
}

void ThreeItemShopRewardSlot::RefreshLabels() {
    // An opened slot is skipped, otherwise its price button would come back or it would turn into
    // a video offer.
    if (currentMode == Mode::Price && !isOpened) UpdatePriceLabels();
}

bool ThreeItemShopRewardSlot::CanBeOpened() const {
    switch (currentMode) {
        case Mode::Ads:
            return true;
        case Mode::Price:
            // A balance equal to the price is enough.
            return Balance() >= price;
    }
    throw InvalidOperationError("The slot is in no known mode");
}

void ThreeItemShopRewardSlot::OnCreated() {
    // Has to be read before UpdateRewardView puts a reward's icon in its place.
    if (rewardImage) placeholderIcon = rewardImage->GetSprite();
}

void ThreeItemShopRewardSlot::OnActivated() {
    clicks.Add(priceButton, {this, &ThreeItemShopRewardSlot::PriceButton_OnClick});
    clicks.Add(commonButton, {this, &ThreeItemShopRewardSlot::CommonButton_OnClick});
    if (rewardVideoButton)
        rewardVideoButton->OnRewardedVideoButtonShow.Add(
            this, &ThreeItemShopRewardSlot::RewardVideoButton_OnRewardedVideoButtonShow);
}

void ThreeItemShopRewardSlot::OnDeactivated() {
    clicks.Clear();
    if (rewardVideoButton) rewardVideoButton->OnRewardedVideoButtonShow.RemoveAll(this);
}

void ThreeItemShopRewardSlot::UpdateRewardView() {
    const Kestro::Gui::RewardPtr& reward = rewardInfo.reward;
    // A missing reward gets the same layout as coins, but its icon and amount are left untouched.
    const bool isItem = reward && reward->Type == RewardType::Content;
    Show(inventoryItemRoot, isItem);
    Show(ticketsRoot, !isItem);
    if (textTicketsReward) textTicketsReward->GetObject()->SetActive(!isItem);
    if (!reward) return;
    const std::shared_ptr<Sprite> icon = reward->Icon();
    if (rewardImage) rewardImage->SetSprite(icon ? icon : placeholderIcon);
    if (!isItem && textTicketsReward) textTicketsReward->SetText(std::to_string(reward->Amount));
}

void ThreeItemShopRewardSlot::UpdatePriceLabels() {
    if (currentMode != Mode::Price) throw InvalidOperationError("Only a slot sold for coins has a price");
    // With a price of 100 and a balance of 60 the slot is short: it becomes a video slot if that
    // is allowed, else it shows the shortage notice. At 100 the price button stays.
    const bool isShort = Balance() < price;
    Show(priceButtonRoot, !isShort);
    if (isShort && canUseAdsAgainstInactive) return InitializeButtonAsRewarded();
    Show(notEnoughTicketsRoot, isShort);
}

void ThreeItemShopRewardSlot::InitializeButtonAsRewarded() {
    // Nothing turns the slot back to Price until the next Initialize, even if the balance grows
    // later.
    currentMode = Mode::Ads;
    Show(adsButtonRoot, true);
    rewardVideoButton->GetObject()->SetActive(true);
    Show(adsOutline, true);
    Show(notEnoughTicketsRoot, false);
    // The video button is activated before it is initialised with the placement.
    rewardVideoButton->Initialize(placement);
}

void ThreeItemShopRewardSlot::Open() {
    switch (currentMode) {
        case Mode::Ads:
            Show(adsOpened, true);
            rewardVideoButton->GetObject()->SetActive(false);
            break;
        case Mode::Price:
            Show(priceOpened, true);
            priceButton->GetObject()->SetActive(false);
            break;
        default:
            throw InvalidOperationError("The slot is in no known mode");
    }
    Show(priceButtonRoot, false);
    Show(adsButtonRoot, false);
    Show(notEnoughTicketsRoot, false);
    // Set before the callback, because the screen then refreshes the slots, this one included, and
    // would otherwise treat it as still for sale.
    isOpened = true;
    if (onOpen) onOpen(rewardInfo);
}

void ThreeItemShopRewardSlot::OpenForMoney() {
    if (currentMode != Mode::Price) throw InvalidOperationError("Only a slot sold for coins opens for coins");
    // A second click or a short balance is ignored quietly, while a call in the wrong mode throws.
    if (isOpened || Balance() < price) return;
    // Coins are taken before Open, so the screen's callback already reads the lowered balance. A
    // slot without a reward passes an empty id.
    if (spendMoney) spendMoney(price, rewardInfo.reward ? rewardInfo.reward->Id : std::string());
    Open();
}

void ThreeItemShopRewardSlot::RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    // A failed or cancelled video leaves the slot closed, and a repeated success does not pay out
    // twice.
    if (result == AdActionResultType::Success && !isOpened) Open();
}

void ThreeItemShopRewardSlot::CommonButton_OnClick() {
    // The mode is tested as well as CanBeOpened, since that is true for video slots and
    // OpenForMoney would throw for them.
    if (!isOpened && currentMode == Mode::Price && CanBeOpened()) OpenForMoney();
}

void ThreeItemShopRewardSlot::Show(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace Modules::UiKit
