#include "game_services/skins/skins.h"

#include "game_services/player/prefs_keys.h"
#include "game_services/skins/enum_text.h"

namespace Kestro::Services {

std::vector<InventoryItem> Skins::StartingInventoryItems() {
    return {{InventoryItemType::Plumber, StartingPlumberSkin, true},
            {InventoryItemType::Connector, StartingConnector, true},
            {InventoryItemType::Pet, StartingPet, true}};
}

PlumberSkinType Skins::PlumberSkin() const {
    const auto stored = ParseNameOrNumber<PlumberSkinType>(prefsService->GetString(PrefsKeys::Upgrade::PlumberSkin));
    // PENDING: if (!stored) SelectInPool("AllPlumbers", "plumber_plumber");
    return stored.value_or(StartingPlumberSkin);
}

ConnectorType Skins::Connector() const {
    const auto stored = ParseNameOrNumber<ConnectorType>(prefsService->GetString(PrefsKeys::Upgrade::ConnectorSkin));
    // PENDING: if (!stored) SelectInPool("AllConnectors", "connector_default");
    return stored.value_or(StartingConnector);
}

PetType Skins::Pet() const {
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

bool Skins::IsCurrentSkinFemale() const {
    const PlumberSkinType skin = PlumberSkin();
    return skin == PlumberSkinType::PlumberGirl || skin == PlumberSkinType::Guest20;
}

}  // namespace Kestro::Services
