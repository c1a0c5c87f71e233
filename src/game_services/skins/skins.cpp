/*
 * Reads and writes the equipped skin of each kind in the prefs, and equips catalogue items by
 * their reward id. Skins are written by name and read back as a name or a number, with the
 * starting skin as the fallback. Equipping by id reports the choice to analytics, marks it in the
 * rewards pool and then stores it; the plain setters only store.
 */
#include "game_services/skins/skins.h"

#include "game_services/data/data_hub.h"
#include "game_services/player/prefs_keys.h"
#include "game_services/services_hub.h"
#include "game_services/skins/enum_text.h"
#include "level_world/characters/pets/pets_data.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/rewards_pool.h"

namespace Kestro::Services {
namespace {

void SelectInPool(const std::string& list, const std::string& id) {
    // The equipped skins can be read before the pool has started.
    if (const auto pool = Gui::RewardsPool::Service()) pool->SetSelectedItem(list, id);
}

}  // namespace

SkinUnlockType Skins::GetSkinUnlockType(const Gui::CustomContentItem& contentItem) {
    return contentItem.IsDefault() ? SkinUnlockType::Free : SkinUnlockType::Owned;
}

std::vector<InventoryItem> Skins::StartingInventoryItems() {
    // All three start as taken. The pet None is an item too, so the inventory saves these as
    // "1_1_1", "2_1_1" and "3_0_1".
    return {{InventoryItemType::Plumber, StartingPlumberSkin, true},
            {InventoryItemType::Connector, StartingConnector, true},
            {InventoryItemType::Pet, StartingPet, true}};
}

PlumberSkinType Skins::PlumberSkin() const {
    const auto stored = ParseNameOrNumber<PlumberSkinType>(prefsService->GetString(PrefsKeys::Upgrade::PlumberSkin));
    // The fallback is not stored, so each read selects it again until a setter has written a valid
    // skin.
    if (!stored) SelectInPool("AllPlumbers", "plumber_plumber");
    return stored.value_or(StartingPlumberSkin);
}

ConnectorType Skins::Connector() const {
    const auto stored = ParseNameOrNumber<ConnectorType>(prefsService->GetString(PrefsKeys::Upgrade::ConnectorSkin));
    if (!stored) SelectInPool("AllConnectors", "connector_default");
    return stored.value_or(StartingConnector);
}

PetType Skins::Pet() const {
    // The starting pet is None, so there is nothing to select in the pool.
    return ParseNameOrNumber<PetType>(prefsService->GetString(PrefsKeys::Upgrade::PetSkin)).value_or(StartingPet);
}

void Skins::SetPlumberSkin(PlumberSkinType value) {
    prefsService->SetString(PrefsKeys::Upgrade::PlumberSkin, EnumName(value));
}

void Skins::SetConnector(ConnectorType value) {
    prefsService->SetString(PrefsKeys::Upgrade::ConnectorSkin, EnumName(value));
}

void Skins::SetPet(PetType value) {
    prefsService->SetString(PrefsKeys::Upgrade::PetSkin, EnumName(value));
}

void Skins::SetStartSkins(InventoryItemType itemType) {
    if (itemType == InventoryItemType::Plumber) SetPlumberSkin(StartingPlumberSkin);
    if (itemType == InventoryItemType::Connector) SetConnector(StartingConnector);
    if (itemType == InventoryItemType::Pet) SetPet(StartingPet);
}

// Only these two values count, so a new female skin has to be added here by hand.
bool Skins::IsCurrentSkinFemale() const {
    const PlumberSkinType skin = PlumberSkin();
    return skin == PlumberSkinType::PlumberGirl || skin == PlumberSkinType::Guest20;
}

void Skins::SetSkinByRewardId(const std::string& id, std::string reason) {
    // The cast gives null for an entry that is not a CustomContentItem, and such an id is refused
    // before anything is reported or stored.
    const auto item = std::dynamic_pointer_cast<Gui::CustomContentItem>(Gui::IContentDatabase::Service()->Get(id));
    if (!item) throw ArgumentError("The catalogue has no item " + id);
    // A default item gives "free", any other "owned".
    if (reason.empty()) reason = LowerCaseName(GetSkinUnlockType(*item));
    const InventoryItemType kind = item->GetItemType();
    // Unlike SelectInPool, this line needs the pool to be running already.
    const int unlockPrice = Gui::RewardsPool::Service()->GetSkinUnlockPrice(id);
    ServicesHub::Instance()->GameEventService()->LobbyEvents().SelectSkin(id, LowerCaseName(kind), reason, unlockPrice);

    if (kind == InventoryItemType::Plumber) {
        SelectInPool("AllPlumbers", id);
        SetPlumberSkin(RequireEnum<PlumberSkinType>(item->SkinTypeName()));
    } else if (kind == InventoryItemType::Connector) {
        SelectInPool("AllConnectors", id);
        SetConnector(RequireEnum<ConnectorType>(item->SkinTypeName()));
    } else if (kind == InventoryItemType::Pet) {
        SelectInPool("AllPets", id);
        ReplacePet(RequireEnum<PetType>(item->SkinTypeName()));
    }
}

// The order matters: Pet() reads the stored value, so the old pet's template must be unloaded
// before SetPet overwrites it. Equipping the same pet again returns early and keeps its template,
// and None has no template to unload.
void Skins::ReplacePet(PetType value) {
    if (value == Pet()) return;
    if (Pet() != PetType::None) DataHub::Instance()->Pets()->TryUnloadCharacterTemplateByType(Pet());
    SetPet(value);
}

}  // namespace Kestro::Services
