/*
 * Builds asset paths from enum and item names and loads what lies there. Templates go through the
 * pool of the base class, while shop sprites are unloaded from the asset store right after
 * loading.
 */
#include "game_services/assets/asset_services.h"

#include "level_world/helpers/paths.h"

namespace Kestro::Services {

Ref<SceneObject> PopupAssetService::Load(PopupType popupType) {
    // Refused before a path is built, since None would otherwise become part of a file name.
    if (popupType == PopupType::None) throw KeyNotFoundError("The popup type None has no template");
    return LoadTemplate(fmt::format("{}Gui/Popups/Gui_Popups_{}", TemplatesRoot, EnumName(popupType)));
}

std::shared_ptr<Sprite> ShopAssetService::LoadSkin(InventoryItemType inventoryItemType,
                                                   const std::string& itemType) const {
    // The path is "Textures/Shop/Shop_Icons_", the enum name, an underscore and the item type.
    // Renaming an enum value therefore breaks the link to its files.
    return LoadUnkept(fmt::format("{}Shop/Shop_Icons_{}_{}", TexturesRoot, EnumName(inventoryItemType), itemType));
}

std::shared_ptr<Sprite> ShopAssetService::LoadUnknownSkin(InventoryItemType inventoryItemType,
                                                          const std::string& itemType) const {
    return LoadUnkept(fmt::format("{}Result/Result_Icons_{}_{}", TexturesRoot, EnumName(inventoryItemType), itemType));
}

std::shared_ptr<Sprite> ShopAssetService::LoadIcon(const InventoryItem& inventoryItem) const {
    if (inventoryItem.ItemType() == InventoryItemType::None) throw InvalidOperationError("The item is not a skin");
    return LoadSkin(inventoryItem.ItemType(), inventoryItem.SkinName());
}

std::shared_ptr<Sprite> ShopAssetService::LoadUnkept(const std::string& path) {
    // The sprite must be loaded before the path is unloaded. The caller receives the pointer and
    // has to hold it for as long as the sprite is shown.
    std::shared_ptr<Sprite> sprite = LoadSprite(path);
    Assets().Unload(path);  // The sprite's texture, loaded by the same path, goes with it.
    return sprite;
}

Ref<SceneObject> PlumberSkinAssetService::MetaPlumberSkinType(PlumberSkinType type) {
    return LoadTemplate(fmt::format("{}MetaCharacters/{}", TemplatesRoot, EnumName(type)));
}

// Returns the template itself and ignores the parent, so the caller has to instantiate it. Changes
// made to the result would show in later copies.
Ref<SceneObject> PlumberSkinAssetService::InstantiateSkin(PlumberSkinType type, const Ref<Transform>&) {
    return LoadTemplate(Drennick::Paths::SkinPaths::GetPlumberSkin(type));
}

Ref<SceneObject> ConnectorSkinAssetService::InstantiateSkin(ConnectorType type, const Ref<Transform>&) {
    return LoadTemplate(Drennick::Paths::SkinPaths::GetConnectorSkin(type));
}

// Unlike the plumber and connector versions, this returns a new instance under the parent, or null
// if there is no template.
Ref<SceneObject> PetSkinAssetService::InstantiateSkin(PetType type, const Ref<Transform>& parent) {
    const Ref<SceneObject> skin = LoadTemplate(Drennick::Paths::SkinPaths::GetPetSkin(type));
    return skin ? Instantiate(skin, parent) : nullptr;
}

}  // namespace Kestro::Services
