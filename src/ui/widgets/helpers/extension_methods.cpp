/*
 * Turns linked assets into sprites, directly or through a callback, and wraps text in colour tags.
 */
#include "ui/widgets/helpers/extension_methods.h"

#include "framework/extensions/color_extension.h"

namespace Modules::UiKit::ExtensionMethods {

namespace {

// A sprite is returned as it is, a texture gets a new sprite around it on each call, and anything
// else gives null.
std::shared_ptr<Sprite> ToSprite(const General::LoadedAsset& loaded) {
    if (std::shared_ptr<Sprite> sprite = loaded.As<Sprite>()) return sprite;
    const std::shared_ptr<Texture> texture = loaded.As<Texture>();
    return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

}  // namespace

std::shared_ptr<Sprite> GetSprite(General::AssetLink& link) {
    return ToSprite(link.GetAsset());
}

void GetSpriteAsync(General::AssetLink& link, Callback<std::shared_ptr<Sprite>> callback) {
    if (!callback) return;
    // The wrapper keeps the callback's owner, and passes null on when there is no picture.
    link.GetAssetAsync(
        {callback.GetOwner(), [callback](const General::LoadedAsset& loaded) { callback(ToSprite(loaded)); }});
}

std::string Color(const std::string& text, Engine::Color color) {
    return fmt::format("<color={}>{}</color>", General::ColorExtension::ToHex(color), text);
}

}  // namespace Modules::UiKit::ExtensionMethods
