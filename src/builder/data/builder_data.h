#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "framework/assets/asset_link.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::UiKit::Builder {

/// How a variant is paid for: with the free unlock that the player has, or with a video on top.
enum class ItemUnlockType { None = 0, Hammers = 1, RewardedVideo = 2 };
ENUM_NAMES(ItemUnlockType, None, Hammers, RewardedVideo);

struct ItemVariant {
    std::string variantId;
    ItemUnlockType unlockType = ItemUnlockType::None;
    std::shared_ptr<Sprite> sprite;

    AUTHORED_RECORD(ItemVariant, variantId, unlockType, sprite);
};

/// One thing to build, with the looks that the player chooses from.
struct ItemData {
    /// Whether there is at least one, and no id twice.
    static bool ValidateVariants(const std::vector<ItemVariant>& newVariants);

    std::string id;
    std::vector<ItemVariant> variants;

    AUTHORED_RECORD(ItemData, id, variants);
};

struct TrophyData {
    std::string title;
    std::vector<General::AssetLink> levels;  ///< A template for each, level 1 first.

    AUTHORED_RECORD(TrophyData, title, levels);
};

struct BuilderScrollData {
    float widthSensitivity = 0;  ///< Ground units for each screen width dragged.
    float inertia = 0;           ///< The share of the speed that is left after a second.
    float inertiaStopSpeed = 0;  ///< Viewport units a second.

    AUTHORED_RECORD(BuilderScrollData, widthSensitivity, inertia, inertiaStopSpeed);
};

/// What there is to build, in which order and where.
class BuilderData : public General::ScriptableSingleton<BuilderData> {
public:
    static bool CheckItemsOrderDuplicates(const std::vector<ItemData>& order);
    /// True when no id occurs twice.
    static bool CheckForDuplicates(const std::vector<std::string>& ids);

    const std::vector<ItemData>& ItemsUnlockOrder() const { return itemsUnlockOrder; }
    const std::vector<std::string>& LocationIds() const { return locationIds; }
    /// The first is the builder's home.
    const std::vector<std::string>& LocationIdsUnlockedByDefault() const { return locationIdsUnlockedByDefault; }
    const std::string& TrophiesLocationId() const { return trophiesLocationId; }
    const BuilderScrollData& ScrollData() const { return scrollData; }
    const Gradient& BuilderBackgroundGradient() const { return builderBackgroundGradient; }
    std::vector<std::string> TrophyTypes() const { return trophiesTypes.Keys(); }

    /// Throws unless exactly one item has the id.
    const ItemData& GetItemData(const std::string& itemId) const;
    std::vector<std::string> GetAllItemIds() const;
    const TrophyData* GetTrophyData(const std::string& type) const { return trophiesTypes.Find(type); }
    /// Levels count from 1; null for one that the trophy does not have.
    General::AssetLink* GetTrophyTemplate(const std::string& type, int level);

private:
    std::vector<ItemData> itemsUnlockOrder;
    std::vector<std::string> locationIds;
    std::vector<std::string> locationIdsUnlockedByDefault;
    OrderedMap<std::string, TrophyData> trophiesTypes;
    std::string trophiesLocationId;
    bool tryShowDecorAfterBuilding = false;
    BuilderScrollData scrollData;
    Gradient builderBackgroundGradient;

    AUTHORED_FIELDS(BuilderData, Asset, itemsUnlockOrder, locationIds, locationIdsUnlockedByDefault, trophiesTypes,
                    trophiesLocationId, tryShowDecorAfterBuilding, scrollData, builderBackgroundGradient);
};

/// The names under which the builder's video rewards are reported.
struct BuilderRewardedVideoRewards {
    static std::string GetWithBuilderItemVariant(const std::string& itemId, const std::string& variantId) {
        return "builder_" + itemId + "_" + variantId;
    }
};

}  // namespace Modules::UiKit::Builder
