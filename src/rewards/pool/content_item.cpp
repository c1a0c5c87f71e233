/*
 * Turns an item's three asset links into sprites and a preview template when asked, and unloads
 * all three links together.
 */
#include "rewards/pool/content_item.h"

#include "engine/render/sprite.h"
#include "ui/widgets/helpers/extension_methods.h"

namespace Kestro::Gui {

std::shared_ptr<Sprite> LinkedContentItem::GetIcon() {
    return Modules::UiKit::ExtensionMethods::GetSprite(icon);
}

void LinkedContentItem::GetIconAsync(SpriteCallback callback) {
    Modules::UiKit::ExtensionMethods::GetSpriteAsync(icon, std::move(callback));
}

std::shared_ptr<Sprite> LinkedContentItem::GetInactiveIcon() {
    return Modules::UiKit::ExtensionMethods::GetSprite(inactiveIcon);
}

// The link is asked first whether its asset exists, so an item without a preview gives null.
Ref<SceneObject> LinkedContentItem::GetPreviewObject() {
    return previewObject.IsAssetExists() ? previewObject.GetAsset<SceneObject>() : nullptr;
}

void LinkedContentItem::Unload() {
    for (Modules::General::AssetLink* link : {&icon, &inactiveIcon, &previewObject}) link->Unload();
}

}  // namespace Kestro::Gui
