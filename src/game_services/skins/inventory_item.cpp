/*
 * Turns a skin number into the enum that belongs to its item type, and back into a number or a
 * name, by visiting the `SkinValue` variant.
 */
#include "game_services/skins/inventory_item.h"

namespace Kestro::Services {

SkinValue InventoryItem::AsEnum(InventoryItemType itemType, int enumInt) {
    // Only the type of each value here matters: the visit below takes it from the entry and casts
    // the number to it, so `Pet` with 2 gives the `PetType` of number 2, declared or not.
    static const OrderedMap<InventoryItemType, SkinValue> ItemTypeToEnum{
        {InventoryItemType::Plumber, PlumberSkinType{}},
        {InventoryItemType::Connector, ConnectorType{}},
        {InventoryItemType::Pet, PetType{}}};
    return std::visit([&]<class Enum>(Enum) -> SkinValue { return static_cast<Enum>(enumInt); },
                      ItemTypeToEnum.At(itemType));
}

int InventoryItem::SkinNumber() const {
    return std::visit([](auto skin) { return static_cast<int>(skin); }, itemEnum);
}

std::string InventoryItem::SkinName() const {
    return std::visit([](auto skin) { return EnumName(skin); }, AsEnum());
}

}  // namespace Kestro::Services
