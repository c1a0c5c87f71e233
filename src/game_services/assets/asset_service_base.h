#pragma once

#include "game_services/forward.h"

namespace Engine {
class Sprite;
}

namespace Kestro::Services {

/// Loaded templates by path. It also remembers a path that holds none.
class TemplatePool {
public:
    std::optional<Ref<SceneObject>> TryGet(const std::string& path) const;
    bool TryAdd(const std::string& path, Ref<SceneObject> loaded) {
        return templates.emplace(path, std::move(loaded)).second;
    }
    void UnloadAll();

private:
    std::map<std::string, Ref<SceneObject>> templates;
};

/// Loads by path for the asset services.
class AssetServiceBase : public Object {
public:
    static constexpr const char* TemplatesRoot = "Templates/";
    static constexpr const char* TexturesRoot = "Textures/";

    explicit AssetServiceBase(std::shared_ptr<TemplatePool> pool = std::make_shared<TemplatePool>())
        : pool(std::move(pool)) {}

protected:
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    Ref<SceneObject> LoadTemplate(const std::string& path);

private:
    std::shared_ptr<TemplatePool> pool;
};

}  // namespace Kestro::Services
