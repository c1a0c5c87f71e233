#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/type_registry.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Loads content by path, without extension. A miss gives nothing, a hit the same object each time, and a faulty
/// file a `ContentError` that names the file and the field.
class AssetStore {
public:
    void SetRoot(std::filesystem::path folder) { root = std::move(folder); }
    const std::filesystem::path& Root() const { return root; }

    /// Serves `text` as the file `fileName` (with extension), ahead of the content folder.
    void AddText(const std::string& fileName, std::string text);
    /// Serves a ready asset at `path`.
    void Add(const std::string& path, std::shared_ptr<Asset> asset);

    /// A data asset (a JSON file with a "$type"), or what a registered loader makes. Nothing if it is no `T`.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, typeid(T), Detail::Accepts<T>));
    }
    std::shared_ptr<Asset> Load(const std::string& path, const std::type_info& type, Reader::Accepts accepts);

    /// A template's root, or a component of it. Templates are outside the scene; `Instantiate` copies them into it.
    template <class T>
    Ref<T> LoadTemplate(const std::string& path) {
        const Ref<SceneObject> object = LoadTemplate(path);
        if constexpr (std::same_as<T, SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }
    Ref<SceneObject> LoadTemplate(const std::string& path);

    /// These end on a later frame.
    template <class T>
    TaskOf<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await NextFrame();
        co_return Load<T>(path);
    }
    template <class T = SceneObject>
    TaskOf<Ref<T>> LoadTemplateAsync(std::string path) {
        co_await NextFrame();
        co_return LoadTemplate<T>(path);
    }

    /// Forgets an asset; its users keep what they hold. Templates stay loaded until `UnloadTemplate`.
    void Unload(const std::string& path) { assets.erase(path); }
    /// Destroys a loaded template; what was instantiated from it stays. A later load builds it again.
    void UnloadTemplate(const std::string& path);
    /// Forgets the reloadable assets, such as models and pictures, that nobody but the store holds, and so frees what
    /// they hold, on the GPU too. A later load makes them again. The others shrink to their use since the last call.
    /// Returns how many it forgot.
    int UnloadUnused();

    /// The bytes of a file, named with its extension.
    std::optional<std::string> ReadFile(const std::string& fileName) const;
    /// The parsed `path`.json; null when there is none.
    std::shared_ptr<const DataValue> ReadJson(const std::string& path);
    /// The files under a folder, sorted, with their extensions.
    std::vector<std::string> ListFiles(const std::string& folder = "") const;

    /// Reads the fields of the data file at `path` into `asset`.
    void ReadIncluded(Asset& asset, const std::string& path);

private:
    std::filesystem::path FileOf(const std::string& fileName) const;
    std::shared_ptr<Asset> LoadFile(const std::string& path, const FileLoader& loader);
    std::shared_ptr<Asset> LoadData(const std::string& path, Reader::Accepts accepts);

    std::filesystem::path root;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::shared_ptr<const DataValue>> documents;
    struct Held {
        std::shared_ptr<Asset> asset;
        bool isFromContent = false;  ///< Read from the content folder, not given by `Add`.
    };

    void Hold(const std::string& path, std::shared_ptr<Asset> asset, bool isFromContent);

    std::map<std::string, std::vector<Held>> assets;  ///< One path may load as several types.
    std::map<std::string, Ref<SceneObject>> templates;
    std::vector<std::string> including;
};

inline AssetStore& Assets() {
    return Slot<AssetStore>();
}

/// Runs `read`, and turns what it throws into a `ContentError` that starts with `place` and the reader's field.
void ReadingContent(const std::string& place, const Reader& reader, const std::function<void()>& read);

}  // namespace Engine
