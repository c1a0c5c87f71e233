#include "rewards/pool/content_item.h"

#include "engine/render/sprite.h"

namespace Kestro::Gui {

// PENDING: (services) ExtensionMethods::GetSprite
std::shared_ptr<Sprite> LinkedContentItem::GetIcon() {
    return icon.GetAsset<Sprite>();
}

void LinkedContentItem::GetIconAsync(SpriteCallback callback) {
    callback(GetIcon());
}

std::shared_ptr<Sprite> LinkedContentItem::GetInactiveIcon() {
    return inactiveIcon.GetAsset<Sprite>();
}

Ref<SceneObject> LinkedContentItem::GetPreviewObject() {
    return previewObject.IsAssetExists() ? previewObject.GetAsset<SceneObject>() : nullptr;
}

void LinkedContentItem::Unload() {
    for (Modules::General::AssetLink* link : {&icon, &inactiveIcon, &previewObject}) link->Unload();
}

}  // namespace Kestro::Gui
