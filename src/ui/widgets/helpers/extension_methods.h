#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/assets/asset_link.h"

/// Small helpers for UI code.
namespace Modules::UiKit::ExtensionMethods {

inline void SetAlpha(const Ref<Graphic>& image, float alpha) {
    image->SetAlpha(alpha);
}

/// For an optional part of a template: an unset object is passed over.
inline void SetActiveIfSet(const Ref<SceneEntity>& part, bool isActive) {
    if (part) part->GetObject()->SetActive(isActive);
}

/// Nothing unless the link leads to a picture.
std::shared_ptr<Sprite> GetSprite(General::AssetLink& link);
void GetSpriteAsync(General::AssetLink& link, Callback<std::shared_ptr<Sprite>> callback);

/// The text inside a colour tag.
std::string Color(const std::string& text, Engine::Color color);

/// `comparison` is above 0 when its first argument goes after its second.
template <class List, class Comparison>
bool IsSorted(const List& list, Comparison comparison) {
    const auto isOutOfOrder = [&](const auto& a, const auto& b) { return comparison(a, b) > 0; };
    return std::ranges::adjacent_find(list, isOutOfOrder) == list.end();
}

}  // namespace Modules::UiKit::ExtensionMethods
