/*
 * Looks a path up as a template, then as a known asset, then as a file that a registered loader
 * can read, and makes copies of what was found.
 */
#include "framework/assets/loaded_asset.h"

namespace Modules::General {

LoadedAsset LoadedAsset::Load(const std::string& path) {
    if (const Ref<SceneObject> object = Assets().LoadTemplate(path)) return {object};
    if (auto data = Assets().Load<Engine::Asset>(path)) return {nullptr, std::move(data)};
    for (const FileLoader& loader : Types().Loaders()) {
        const std::filesystem::path file = Assets().Root() / (path + loader.extension);
        // The first extension with a file decides; later loaders are not tried, even if this one
        // yields nothing.
        if (!std::filesystem::is_regular_file(file)) continue;
        LoadedAsset loaded;
        ReadingContent(path + loader.extension, Reader(), [&] { loaded.asset = loader.load(file); });
        // Stored under the path without its extension, as callers ask for it.
        if (loaded) Assets().Add(path, loaded.asset);
        return loaded;
    }
    return {};
}

LoadedAsset LoadedAsset::Copy() const {
    if (object) return {Instantiate(object)};
    if (!asset) return {};
    const std::shared_ptr<Object> copy = Engine::Detail::CloneRecord(*asset, {});
    return {nullptr, std::static_pointer_cast<Engine::Asset>(copy)};
}

}  // namespace Modules::General
