/*
 * Declares a shop slot that sells one offer, with its scene parts authored and its money access
 * passed in as callbacks. The screen calls Initialize for each offer, then RefreshLabels after
 * balance changes, and reads CanBeOpened and IsOpened to learn whether anything is left to take.
 * The virtual protected steps let a subclass change the display or the opening.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "rewards/three_item_shop/three_item_shop_screen_settings.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"

namespace Modules::UiKit {

/// One offer of the three-item shop: sold for coins, or opened by a video.
class ThreeItemShopRewardSlot : public Behaviour {
public:
    enum class Mode { Price = 0, Ads = 1 };
    using OpenCallback = Callback<const ThreeItemShopRewardInfo&>;

    virtual void Initialize(const ThreeItemShopRewardInfo& info, OpenCallback onOpen, Delegate<int()> getMoney,
                            Callback<int, const std::string&> spendMoney, bool canUseAdsAgainstInactive,
                            const std::string& placement);
    /// For when the balance has changed.
    virtual void RefreshLabels();

    /// Whether the player could open it now.
    bool CanBeOpened() const;
    bool IsOpened() const { return isOpened; }
    // Can move from Price to Ads during a visit, when the balance no longer covers the price.
    Mode CurrentMode() const { return currentMode; }
    const ThreeItemShopRewardInfo& RewardInfo() const { return rewardInfo; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void UpdateRewardView();
    virtual void UpdatePriceLabels();
    // Shared last step of both ways to open; it does not check payment, so callers must do that
    // first.
    virtual void Open();
    virtual void OpenForMoney();
    virtual void InitializeButtonAsRewarded();
    // OpenForMoney throws outside Price mode, so this handler relies on the price button being out
    // of reach in a video slot.
    virtual void PriceButton_OnClick() { OpenForMoney(); }
    virtual void RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result);
    virtual void CommonButton_OnClick();

private:
    static void Show(const Ref<SceneObject>& object, bool active);
    // Without a callback the balance reads as 0, so a slot with a positive price cannot be paid
    // for.
    int Balance() const { return getMoney ? getMoney() : 0; }

    Ref<Image> rewardImage;
    Ref<Button> commonButton;
    Ref<SceneObject> priceOpened;
    Ref<SceneObject> priceButtonRoot;
    Ref<SceneObject> priceOutline;
    // Required for a priced slot, where Initialize and Open use it directly.
    Ref<Button> priceButton;
    Ref<SceneObject> adsOpened;
    Ref<SceneObject> adsButtonRoot;
    Ref<SceneObject> adsOutline;
    // Required for a video slot, and also for a priced one that may fall back to a video.
    Ref<RewardedVideoAdvertisingButton> rewardVideoButton;
    // Each label shows the same price.
    std::vector<Ref<Text>> textPriceLabels;
    Ref<Text> textTicketsReward;
    Ref<SceneObject> notEnoughTicketsRoot;
    Ref<SceneObject> ticketsRoot;
    Ref<SceneObject> inventoryItemRoot;

    Mode currentMode = Mode::Price;
    // Updated by Initialize only for a slot that starts in Price mode, so it has no meaning for
    // others.
    int price = 0;
    OpenCallback onOpen;
    Delegate<int()> getMoney;
    Callback<int, const std::string&> spendMoney;
    // Kept because a priced slot may need it later, when it turns into a video slot.
    std::string placement;
    bool canUseAdsAgainstInactive = false;
    ThreeItemShopRewardInfo rewardInfo;
    // Guards against opening twice; only Initialize clears it.
    bool isOpened = false;
    std::shared_ptr<Sprite> placeholderIcon;  ///< For a skin whose icon is missing.
    // Filled on activation and cleared on deactivation, so clicks do not pile up over visits.
    ClickListeners clicks;

    AUTHORED_FIELDS(ThreeItemShopRewardSlot, Behaviour, rewardImage, commonButton, priceOpened, priceButtonRoot,
                    priceOutline, priceButton, adsOpened, adsButtonRoot, adsOutline, rewardVideoButton, textPriceLabels,
                    textTicketsReward, notEnoughTicketsRoot, ticketsRoot, inventoryItemRoot);
};

}  // namespace Modules::UiKit
