#include "rewards/pool/content_item.h"

#include "ui/widgets/extension_methods.h"

namespace Kestro::Gui {


namespace ExtensionMethods = Modules::UiKit::ExtensionMethods;

std::shared_ptr<Sprite> LinkedContentItem::GetIcon() {
    return ExtensionMethods::GetSprite(icon);
}

void LinkedContentItem::GetIconAsync(SpriteCallback callback) {
    ExtensionMethods::GetSpriteAsync(icon, std::move(callback));
}

std::shared_ptr<Sprite> LinkedContentItem::GetInactiveIcon() {
    return ExtensionMethods::GetSprite(inactiveIcon);
}

Ref<SceneObject> LinkedContentItem::GetPreviewObject() {
    return previewObject.IsAssetExists() ? previewObject.GetAsset<SceneObject>() : nullptr;
}

void LinkedContentItem::Unload() {
    for (Modules::General::AssetLink* link : {&icon, &inactiveIcon, &previewObject}) link->Unload();
}

}  // namespace Kestro::Gui
