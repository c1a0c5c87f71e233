/*
 * Defines rewards that each hold one skin, for plumbers, connectors and pets. SkinRewardItem does
 * the shared work through the private virtual Item, and a template supplies Item from a fixed kind
 * and a stored skin value. The asset classes bind that template to one kind each and expose the
 * matching list from the picker.
 */
#pragma once

#include "rewards/shop/reward_items.h"

namespace Drennick::Data::Shop::RewardItem {


using Kestro::Services::ConnectorType;
using Kestro::Services::PetType;
using Kestro::Services::PlumberSkinType;

/// The skins for which a reward item may be authored.
class RewardItemTypesPicker {
public:
    // A skin is left out when its enum name contains one of these words, so renaming an enumerator
    // can change what is offered.
    static constexpr std::array Exclusions{"bonus", "kitchen", "pirates", "isles", "none"};

    static std::vector<PlumberSkinType> GetPlumberSkinTypes();
    static std::vector<ConnectorType> GetConnectorSkinTypes();
    static std::vector<PetType> GetPetSkinTypes();

private:
    template <class Skin>
    static std::vector<Skin> GetAvailableTypes(InventoryItemType itemType);
};

/// A reward of one skin.
class SkinRewardItem : public IRewardItem {
public:
    int RewardAmount() const override { return 1; }
    std::shared_ptr<Sprite> GetIcon() const override;
    /// The silhouette.
    std::shared_ptr<Sprite> GetIconUnknown() const;
    std::optional<InventoryItem> CreateInventoryItem() const override { return Item(); }
    std::string GetRewardName() const override { return Item().ToString(); }
    /// Unlocks and equips it; false when it is owned already or is not in the shop's catalogue.
    bool TryGive() override;

private:
    // The icon, name and unlock methods all read the skin from here, so a new kind of skin only
    // has to override this.
    virtual InventoryItem Item() const = 0;
};

// The kind and Skin must describe the same sort of item; the asset classes below fix the valid
// pairs.
template <InventoryItemType kind, class Skin>
class SkinRewardItemOf : public SkinRewardItem {
public:
    Skin GetSkinType() const { return skinType; }

private:
    InventoryItem Item() const override { return {kind, skinType}; }

    // Value-initialised, so it holds the enumerator value zero until it is set.
    Skin skinType{};

    AUTHORED_FIELDS(SkinRewardItemOf, Asset, skinType);
};

class PlumberSkinRewardItemAsset : public SkinRewardItemOf<InventoryItemType::Plumber, PlumberSkinType> {
public:
    static std::vector<PlumberSkinType> GetPlumberSkinTypes() { return RewardItemTypesPicker::GetPlumberSkinTypes(); }

    AUTHORED_FIELDS(PlumberSkinRewardItemAsset, SkinRewardItemOf);
};

class ConnectorRewardItemAsset : public SkinRewardItemOf<InventoryItemType::Connector, ConnectorType> {
public:
    static std::vector<ConnectorType> GetConnectorSkinTypes() { return RewardItemTypesPicker::GetConnectorSkinTypes(); }

    AUTHORED_FIELDS(ConnectorRewardItemAsset, SkinRewardItemOf);
};

class PetRewardItemAsset : public SkinRewardItemOf<InventoryItemType::Pet, PetType> {
public:
    static std::vector<PetType> GetPetSkinTypes() { return RewardItemTypesPicker::GetPetSkinTypes(); }

    AUTHORED_FIELDS(PetRewardItemAsset, SkinRewardItemOf);
};

}  // namespace Drennick::Data::Shop::RewardItem
