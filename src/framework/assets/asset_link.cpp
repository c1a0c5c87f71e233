/*
 * Resolves a link's GUID or path once, then loads its content as a resource or as a streaming
 * asset, at once or over later frames. The getters go through Load or WhenLoaded and read the two
 * loaded fields afterwards. A failed load leaves both fields empty, so the link counts as not
 * loaded and the next request tries again.
 */
#include "framework/assets/asset_link.h"

#include "framework/assets/guid_mapper.h"
#include "framework/assets/path_utils.h"
#include "framework/assets/pending_operation_extension.h"
#include "framework/logging/custom_debug.h"

namespace Modules::General {
namespace {

using PendingOperationExtension::RunWhenDone;

/// The text after the folder's first mention; empty without one.
std::string After(std::string_view folder, const std::string& path) {
    const size_t start = path.find(folder);
    return start == std::string::npos ? "" : path.substr(start + folder.size());
}

/// A faulty file is reported and counts as missing, so that nobody waits for it for ever.
TaskOf<LoadedAsset> LoadNextFrame(std::string resourcePath) {
    co_await NextFrame();
    LoadedAsset loaded;
    // An empty path skips the load but still ends the task, so the caller gets its callback.
    if (!resourcePath.empty()) Guarded(nullptr, [&] { loaded = LoadedAsset::Load(resourcePath); });
    co_return loaded;
}

}  // namespace

AssetLink AssetLink::FromGuid(std::string guid) {
    AssetLink link;
    link.assetGUID = std::move(guid);
    return link;
}

const AssetLink::Paths& AssetLink::GetPaths() const {
    // Worked out once and kept, even when the GUID is unknown. The getters hand out references
    // into this value, so it must not be reset while the link is in use.
    if (paths) return *paths;
    Paths found{fullPath.empty() ? GUIDMapper::GUIDToAssetPath(assetGUID) : fullPath};
    const std::string stem = PathUtils::RemovePathExtension(found.fullPath);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which takes the whole stem.
    // "Assets/Resources/Textures/Icon.svg" gives the name "Icon" and the resource path
    // "Textures/Icon".
    found.name = stem.substr(stem.rfind('/') + 1);
    found.resourcePath = PathUtils::RemovePathExtension(After(RESOURCE_FOLDER, found.fullPath));
    if (const std::string file = After(STREAMING_ASSETS_FOLDER, found.fullPath); !file.empty()) {
        found.streamingAssetPath = PathUtils::GetStreamingAssetsFile(file);
        found.cachedWWWStreamingAssetPath =
            PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(found.streamingAssetPath));
    }
    return paths.emplace(std::move(found));
}

void AssetLink::Load() {
    if (IsLoaded()) return;
    // A path that names both folders counts as a resource; LoadAsync makes the same choice.
    if (IsResource()) {
        loadedAsset = LoadedAsset::Load(ResourcePath());
    } else if (IsStreamingAsset()) {
        const auto request = std::make_shared<WWW>(CachedWWWStreamingAssetPath());
        request->Wait();
        Accept(request);
    }
}

void AssetLink::LoadAsync(Callback<> callback) {
    if (IsLoaded()) return;
    if (IsStreamingAsset() && !IsResource()) {
        const auto request = std::make_shared<const WWW>(CachedWWWStreamingAssetPath());
        RunWhenDone(request, {this, [this, request, callback] {
                                  Accept(request);
                                  Complete(callback);
                              }});
        return;
    }
    // A link that is neither kind comes here too, with an empty path, and completes without
    // content.
    const TaskOf<LoadedAsset> load = LoadNextFrame(ResourcePath());
    // The result is stored before Complete runs, because the callbacks of the getters read it from
    // the link.
    RunWhenDone(load, {this, [this, load, callback] {
                           loadedAsset = load.Result();
                           Complete(callback);
                       }});
}

void AssetLink::Accept(std::shared_ptr<const WWW> request) {
    const bool failed = !request->GetError().empty();
    if (failed) CustomDebug::LogError("AssetLink Error WWW :: " + request->GetError());
    // Null after an error keeps IsLoaded false.
    loadedWWW = failed ? nullptr : std::move(request);
}

void AssetLink::Complete(const Callback<>& callback) {
    const Ref<AssetLink> self = this;  // The callback may release the link.
    callback();
    // Taken out first, so that a handler can wait for the next load.
    if (self) std::exchange(Loaded, {}).Raise();
}

bool AssetLink::Unload() {
    if (!IsLoaded()) return false;
    // Read before the fields are cleared, since the return value depends on it.
    const bool wasTemplate = static_cast<bool>(loadedAsset.object);
    // The resource path is the key that LoadedAsset::Load used. Content from a streaming asset has
    // no asset here and is just released below.
    if (loadedAsset.asset) Assets().Unload(ResourcePath());
    loadedAsset = {};
    loadedWWW = nullptr;
    return !wasTemplate;
}

LoadedAsset AssetLink::GetAsset() {
    Load();
    return loadedAsset;
}

std::shared_ptr<const WWW> AssetLink::GetWWW() {
    Load();
    return loadedWWW;
}

void AssetLink::WhenLoaded(Callback<> callback) {
    // LoadAsync returns without calling back when the link is loaded, so that case has to be
    // answered here.
    if (IsLoaded()) return callback();
    LoadAsync(std::move(callback));
}

void AssetLink::GetAssetAsync(Callback<LoadedAsset> callback) {
    WhenLoaded({this, [this, callback] { callback(loadedAsset); }});
}

void AssetLink::GetInstanceAsync(Callback<LoadedAsset> callback) {
    WhenLoaded({this, [this, callback] {
                    // Copying a template puts an object into the scene, so no copy is made when
                    // nobody would receive it.
                    if (callback) callback(loadedAsset.Copy());
                }});
}

void AssetLink::GetWWWAsync(Callback<std::shared_ptr<const WWW>> callback) {
    WhenLoaded({this, [this, callback] { callback(loadedWWW); }});
}

}  // namespace Modules::General
