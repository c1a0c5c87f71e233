#pragma once

#include "game_services/assets/vfx_asset_service.h"
#include "game_services/skins/inventory_item.h"

namespace Kestro::Services {

enum class PopupType { None = 0, Settings = 1, DailyReward = 2 };
ENUM_NAMES(PopupType, None, Settings, DailyReward);

class PopupAssetService : public AssetServiceBase {
public:
    using AssetServiceBase::AssetServiceBase;

    Ref<SceneObject> Load(PopupType popupType);
};

/// The skins' icons. `itemType` is a skin's name. Each picture lives only as long as someone holds it: a long session
/// offers and wins many skins, and the store would otherwise keep the pictures of every one.
class ShopAssetService : public AssetServiceBase {
public:
    using AssetServiceBase::AssetServiceBase;

    std::shared_ptr<Sprite> LoadSkin(InventoryItemType inventoryItemType, const std::string& itemType) const;
    /// The silhouette of a skin that is still to be won.
    std::shared_ptr<Sprite> LoadUnknownSkin(InventoryItemType inventoryItemType, const std::string& itemType) const;
    std::shared_ptr<Sprite> LoadIcon(const InventoryItem& inventoryItem) const;

private:
    static std::shared_ptr<Sprite> LoadUnkept(const std::string& path);
};

/// Both operations give templates, not copies.
class PlumberSkinAssetService : public AssetServiceBase {
public:
    Ref<SceneObject> MetaPlumberSkinType(PlumberSkinType type);
    Ref<SceneObject> InstantiateSkin(PlumberSkinType type, const Ref<Transform>& parent);
};

/// Gives the template, not a copy.
class ConnectorSkinAssetService : public AssetServiceBase {
public:
    Ref<SceneObject> InstantiateSkin(ConnectorType type, const Ref<Transform>& parent);
};

/// Gives a new copy under `parent`.
class PetSkinAssetService : public AssetServiceBase {
public:
    Ref<SceneObject> InstantiateSkin(PetType type, const Ref<Transform>& parent);
};

/// Templates and icons whose paths are built from the names of enumeration values.
class IAssetServices {
public:
    virtual ~IAssetServices() = default;

    virtual Ref<PopupAssetService> Popups() = 0;
    virtual Ref<ShopAssetService> Shop() = 0;
    virtual Ref<Services::PlumberSkinAssetService> PlumberSkinAssetService() = 0;
    virtual Ref<Services::ConnectorSkinAssetService> ConnectorSkinAssetService() = 0;
    virtual Ref<Services::PetSkinAssetService> PetSkinAssetService() = 0;
    virtual Ref<VFXAssetService> VFXService() = 0;
    /// Forgets the popups and effects; the skins stay.
    virtual void Clean() = 0;
};

class AssetServices : public Object, public IAssetServices {
public:
    Ref<PopupAssetService> Popups() override { return &popups; }
    Ref<ShopAssetService> Shop() override { return &shop; }
    Ref<Services::PlumberSkinAssetService> PlumberSkinAssetService() override { return &plumbers; }
    Ref<Services::ConnectorSkinAssetService> ConnectorSkinAssetService() override { return &connectors; }
    Ref<Services::PetSkinAssetService> PetSkinAssetService() override { return &pets; }
    Ref<VFXAssetService> VFXService() override { return &effects; }
    void Clean() override { pool->UnloadAll(); }

private:
    std::shared_ptr<TemplatePool> pool = std::make_shared<TemplatePool>();
    PopupAssetService popups{pool};
    ShopAssetService shop{pool};
    Services::PlumberSkinAssetService plumbers;
    Services::ConnectorSkinAssetService connectors;
    Services::PetSkinAssetService pets;
    VFXAssetService effects{pool};
};

}  // namespace Kestro::Services
