#pragma once

#include "framework/assets/loaded_asset.h"
#include "framework/assets/www.h"

namespace Modules::General {

// In a namespace of its own, so that it does not hide the engine's `Asset`.
namespace Links {

/// Something that is loaded on demand and can be let go again.
class Asset : public Object {
public:
    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void LoadAsync(Callback<> callback) = 0;
    virtual bool Unload() = 0;
    virtual Asset& Copy() { return *this; }
};

}  // namespace Links

/// A reference to content that is loaded only when asked for. In data it is the GUID alone: "Textures/Icons/Key".
class AssetLink : public Links::Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    AssetLink() = default;
    explicit AssetLink(const Ref<Object>& asset) { AssetLink::SetAsset(asset); }
    /// From a project path, such as "Assets/Resources/Textures/Icon.svg".
    explicit AssetLink(std::string path) : fullPath(std::move(path)) {}

    static AssetLink FromGuid(std::string guid);
    static AssetLink FromData(const DataValue& data) { return FromGuid(data.IsNull() ? "" : data.AsText()); }
    DataValue ToData() const { return assetGUID; }

    /// Only an editor can find an object's GUID, so in the game the link stays empty.
    virtual void SetAsset(const Ref<Object>&) {}

    const std::string& AssetGUID() const { return assetGUID; }
    /// Empty for an unknown GUID, like all that follows from it.
    const std::string& FullPath() const { return GetPaths().fullPath; }
    const std::string& Name() const { return GetPaths().name; }
    const std::string& ResourcePath() const { return GetPaths().resourcePath; }
    const std::string& StreamingAssetPath() const { return GetPaths().streamingAssetPath; }
    const std::string& CachedWWWStreamingAssetPath() const { return GetPaths().cachedWWWStreamingAssetPath; }
    bool IsAssetExists() const { return !FullPath().empty(); }
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override { return loadedAsset || loadedWWW; }
    void Load() override;
    /// Ends on a later frame, found or not, with `callback` and then `Loaded`. A loaded link does neither.
    void LoadAsync(Callback<> callback) override;
    /// True when memory was given back: a template is only forgotten.
    bool Unload() override;

    /// These load first if need be, and give nothing when that fails.
    LoadedAsset GetAsset();
    template <class T>
    auto GetAsset() {
        return GetAsset().As<T>();
    }
    LoadedAsset GetInstance() { return GetAsset().Copy(); }
    std::shared_ptr<const WWW> GetWWW();

    /// These call back at once when the link is loaded.
    void GetAssetAsync(Callback<LoadedAsset> callback);
    void GetInstanceAsync(Callback<LoadedAsset> callback);
    void GetWWWAsync(Callback<std::shared_ptr<const WWW>> callback);

    Event<> Loaded;  ///< Loses its subscribers each time it is raised.

private:
    struct Paths {
        std::string fullPath;
        std::string name;
        std::string resourcePath;
        std::string streamingAssetPath;
        std::string cachedWWWStreamingAssetPath;
    };

    const Paths& GetPaths() const;
    void WhenLoaded(Callback<> callback);
    void Accept(std::shared_ptr<const WWW> request);
    void Complete(const Callback<>& callback);

    std::string assetGUID;
    std::string fullPath;  ///< Given instead of a GUID.
    mutable std::optional<Paths> paths;
    LoadedAsset loadedAsset;
    std::shared_ptr<const WWW> loadedWWW;
};

}  // namespace Modules::General
