#pragma once

#include "game_services/player/prefs_service.h"
#include "game_services/skins/inventory_item.h"

namespace Kestro::Services {

/// The equipped skin of each kind.
class Skins : public Object {
public:
    static constexpr PlumberSkinType StartingPlumberSkin = PlumberSkinType::Plumber;
    static constexpr ConnectorType StartingConnector = ConnectorType::Default;
    static constexpr PetType StartingPet = PetType::None;

    static std::vector<InventoryItem> StartingInventoryItems();
    static SkinUnlockType GetSkinUnlockType(const Gui::CustomContentItem& contentItem);

    explicit Skins(Ref<IPrefsService> prefsService) : prefsService(std::move(prefsService)) {}

    /// While nothing valid is stored, these two also select the starting skin in the rewards pool.
    PlumberSkinType PlumberSkin() const;
    ConnectorType Connector() const;
    PetType Pet() const;
    void SetPlumberSkin(PlumberSkinType value);
    void SetConnector(ConnectorType value);
    void SetPet(PetType value);

    void SetStartSkins(InventoryItemType itemType);
    bool IsCurrentSkinFemale() const;
    /// Equips an item of the catalogue. `reason` is for analytics: "free" or "owned" unless given.
    void SetSkinByRewardId(const std::string& id, std::string reason = "");

private:
    void ReplacePet(PetType value);

    Ref<IPrefsService> prefsService;
};

}  // namespace Kestro::Services
