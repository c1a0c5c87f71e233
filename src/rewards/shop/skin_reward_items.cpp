/*
 * Works out which skins may be authored as rewards, and connects a skin reward to the shop and
 * asset services. The picker filters an enum's values by name and by the starting items. The
 * reward's icon and giving methods reach the skin through the virtual Item, so they serve each
 * kind alike.
 */
#include "rewards/shop/skin_reward_items.h"

#include "game_services/services_hub.h"
#include "game_services/skins/enum_text.h"
#include "rewards/shop/shop_service.h"

namespace Drennick::Data::Shop::RewardItem {


using Kestro::Services::ServicesHub;

// The itemType has to be the one that belongs to Skin, because starting items are matched on the
// pair of type and skin.
template <class Skin>
std::vector<Skin> RewardItemTypesPicker::GetAvailableTypes(InventoryItemType itemType) {
    const std::vector<InventoryItem> starting = Kestro::Services::Skins::StartingInventoryItems();
    std::vector<Skin> skins = EnumValues<Skin>();
    std::erase_if(skins, [&](Skin skin) { return Kestro::Services::ContainsAnyWord(EnumName(skin), Exclusions) || std::ranges::count(starting, InventoryItem(itemType, skin)) > 0; });
    return skins;
}

std::vector<PlumberSkinType> RewardItemTypesPicker::GetPlumberSkinTypes() {
    return GetAvailableTypes<PlumberSkinType>(InventoryItemType::Plumber);
}

std::vector<ConnectorType> RewardItemTypesPicker::GetConnectorSkinTypes() {
    return GetAvailableTypes<ConnectorType>(InventoryItemType::Connector);
}

std::vector<PetType> RewardItemTypesPicker::GetPetSkinTypes() {
    return GetAvailableTypes<PetType>(InventoryItemType::Pet);
}

std::shared_ptr<Sprite> SkinRewardItem::GetIcon() const {
    return ServicesHub::Instance()->AssetServices()->Shop()->LoadIcon(Item());
}

std::shared_ptr<Sprite> SkinRewardItem::GetIconUnknown() const {
    return ServicesHub::Instance()->AssetServices()->Shop()->LoadUnknownSkin(Item().ItemType(), Item().SkinName());
}

bool SkinRewardItem::TryGive() {
    // A null result from the shop service becomes false.
    return ServicesHub::Instance()->ShopService()->TryUnlockItem(Item(), true) != nullptr;
}

}  // namespace Drennick::Data::Shop::RewardItem
