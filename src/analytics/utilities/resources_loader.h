#pragma once

#include "analytics/registry/static_behaviour.h"

namespace Ombrik {

class IResourcesLoader {
public:
    virtual ~IResourcesLoader() = default;

    /// Nothing when there is no such asset, or the one that is cached for the path is no `T`.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T), Detail::Accepts<T>));
    }
    virtual void Unload(const std::string& path) = 0;
    virtual void UnloadAll() = 0;

private:
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info& type, Reader::Accepts accepts) = 0;
};

/// A cache of assets by path.
class ResourcesLoader : public StaticBehaviour, public IResourcesLoader {
public:
    StaticType GetStaticType() const override { return StaticType::ResourcesLoader; }

    void Unload(const std::string& path) override { dictionary.Remove(path); }
    void UnloadAll() override;

private:
    std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info& type, Reader::Accepts accepts) override;

    OrderedMap<std::string, std::shared_ptr<Asset>> dictionary;

    AUTHORED_FIELDS(ResourcesLoader, StaticBehaviour);
};

}  // namespace Ombrik
