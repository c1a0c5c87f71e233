/*
 * Loads sprites and templates by path, with an optional pool that answers repeated template
 * requests.
 */
#include "game_services/assets/asset_service_base.h"

#include "engine/render/sprite.h"

namespace Kestro::Services {

// An empty optional means the path was never tried, while a null template inside means it was
// tried and held none.
std::optional<Ref<SceneObject>> TemplatePool::TryGet(const std::string& path) const {
    const auto found = templates.find(path);
    return found == templates.end() ? std::nullopt : std::optional(found->second);
}

void TemplatePool::UnloadAll() {
    for (const auto& entry : std::exchange(templates, {})) Assets().Unload(entry.first);
}

std::shared_ptr<Sprite> AssetServiceBase::LoadSprite(const std::string& path) {
    return Assets().Load<Sprite>(path);
}

Ref<SceneObject> AssetServiceBase::LoadTemplate(const std::string& path) {
    // A remembered null is returned as well, so a missing template is not looked up again.
    if (const auto held = pool ? pool->TryGet(path) : std::nullopt) return *held;
    const Ref<SceneObject> loaded = Assets().LoadTemplate(path);
    if (pool) pool->TryAdd(path, loaded);
    return loaded;
}

}  // namespace Kestro::Services
