#pragma once

#include "game_services/skins/skin_types.h"
#include "rewards/pool/content_database.h"

namespace Kestro::Gui {


/// A plumber skin, a connector skin or a pet.
class CustomContentItem : public LinkedContentItem {
public:
    /// The name of its value in its kind's enumeration.
    const std::string& SkinTypeName() const { return skinName; }
    const std::string& DisplayName() const override { return skinName; }
    /// The player starts with it.
    bool IsDefault() const { return isDefault; }
    Services::InventoryItemType GetItemType() const { return itemType; }
    bool IsReceived() const;

private:
    Services::InventoryItemType itemType = Services::InventoryItemType::None;
    std::string skinName;
    bool isDefault = false;

    AUTHORED_FIELDS(CustomContentItem, LinkedContentItem, itemType, skinName, isDefault);
};

/// The game's catalogue.
class CustomContentDatabase : public ContentDatabase<CustomContentItem> {
public:
    /// The locator's catalogue, which in the game is one of these.
    static Ref<CustomContentDatabase> Service() { return IContentDatabase::Service().As<CustomContentDatabase>(); }

    /// Nothing is left to win.
    bool IsAllItemsReceived() const;

private:
    static constexpr std::array allRewardLists{"DefaultPlumbers", "DefaultConnectors", "DefaultPets", "PremiumPlumbers", "PremiumConnectors", "PremiumPets"};

    AUTHORED_FIELDS(CustomContentDatabase, ContentDatabase<CustomContentItem>);
};

}  // namespace Kestro::Gui
