#pragma once

#include "rewards/pool/content_item.h"

namespace Kestro::Gui {


struct Reward;
struct RewardInfo;
using RewardPtr = std::shared_ptr<Reward>;

enum class RewardType { Currency = 0, Content = 1 };
ENUM_NAMES(RewardType, Currency, Content);

/// What a reward screen shows and hands out: coins, or an item of the catalogue.
struct Reward {
    static RewardPtr CreateCurrencyReward(int amount, std::shared_ptr<Sprite> icon);
    static RewardPtr CreateFromContentItem(std::shared_ptr<IContentItem> item);
    /// Null for an id that the catalogue lacks.
    static RewardPtr CreateFromRewardInfo(const RewardInfo& info);
    /// Null when the lists have nothing left.
    static RewardPtr CreateFromPool(const std::string& meta, const std::vector<std::string>& lists, bool skipReserved = false, bool shouldReserve = true);

    // The item's own, unless set.
    std::shared_ptr<Sprite> Icon() const { return icon || !Item ? icon : Item->GetIcon(); }
    void SetIcon(std::shared_ptr<Sprite> value) { icon = std::move(value); }
    std::shared_ptr<Sprite> InactiveIcon() const { return inactiveIcon || !Item ? inactiveIcon : Item->GetInactiveIcon(); }
    void SetInactiveIcon(std::shared_ptr<Sprite> value) { inactiveIcon = std::move(value); }
    Ref<SceneObject> PreviewObject() const { return previewObject || !Item ? previewObject : Item->GetPreviewObject(); }
    void SetPreviewObject(Ref<SceneObject> value) { previewObject = std::move(value); }
    void GetIconAsync(const SpriteCallback& callback) const { icon || !Item ? callback(icon) : Item->GetIconAsync(callback); }

    std::string Id;
    RewardType Type = RewardType::Currency;
    int Amount = 0;  ///< Of coins.
    std::string DisplayName;
    bool IsPremium = false;
    std::shared_ptr<IContentItem> Item;

private:
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Sprite> inactiveIcon;
    Ref<SceneObject> previewObject;
};

}  // namespace Kestro::Gui
