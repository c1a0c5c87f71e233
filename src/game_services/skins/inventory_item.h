#pragma once

#include <variant>

#include "game_services/skins/skin_types.h"

namespace Kestro::Services {

/// A value of one of the three skin enumerations.
using SkinValue = std::variant<PlumberSkinType, ConnectorType, PetType>;

/// One skin that can be owned. Two items are equal whether or not they are taken.
class InventoryItem {
public:
    InventoryItem(InventoryItemType itemType, SkinValue itemEnum, bool isTaken = false)
        : itemEnum(itemEnum), itemType(itemType), isTaken(isTaken) {}

    /// The number as a value of the kind's enumeration; `KeyNotFoundError` for a kind that has none.
    static SkinValue AsEnum(InventoryItemType itemType, int enumInt);
    SkinValue AsEnum() const { return AsEnum(itemType, SkinNumber()); }
    template <class T>
    T AsEnum() const {
        return static_cast<T>(SkinNumber());
    }
    PlumberSkinType AsPlumberSkin() const { return AsEnum<PlumberSkinType>(); }
    ConnectorType AsConnectorSkin() const { return AsEnum<ConnectorType>(); }
    PetType AsPetSkin() const { return AsEnum<PetType>(); }
    int SkinNumber() const;
    std::string SkinName() const;

    InventoryItemType ItemType() const { return itemType; }
    bool IsTaken() const { return isTaken; }
    void SetIsTaken(bool value) { isTaken = value; }

    bool operator==(const InventoryItem& other) const {
        return itemType == other.itemType && itemEnum == other.itemEnum;
    }
    int GetHashCode() const { return static_cast<int>(itemType) + SkinNumber(); }
    std::string ToString() const { return EnumName(itemType); }

private:
    SkinValue itemEnum;
    InventoryItemType itemType;
    bool isTaken;
};

}  // namespace Kestro::Services
