/*
 * Serves repeated loads from a cache by path, and on request lets go of the assets that nobody
 * else holds.
 */
#include "analytics/utilities/resources_loader.h"

namespace Ombrik {

std::shared_ptr<Asset> ResourcesLoader::LoadAsset(const std::string& path, const std::type_info& type,
                                                  Reader::Accepts accepts) {
    if (const std::shared_ptr<Asset>* cached = dictionary.Find(path)) return *cached;
    const std::shared_ptr<Asset> asset = Assets().Load(path, type, accepts);
    // A failed load is not remembered, so the next request for the path tries again.
    if (asset) dictionary.Set(path, asset);
    return asset;
}

void ResourcesLoader::UnloadAll() {
    constexpr long heldByStoreAndCache = 2;
    for (const auto& [path, asset] : dictionary) {
        // A count of 3 means somebody outside still holds the asset, so it is not unloaded, though
        // the cache forgets it.
        if (asset.use_count() <= heldByStoreAndCache) Assets().Unload(path);
    }
    dictionary.Clear();
}

}  // namespace Ombrik
