/*
 * Finds content by path and keeps what it finds, with separate maps for assets, template roots and
 * parsed JSON. `Load` looks first at what is held, then at a JSON file with a "$type", then at the
 * registered loaders of the asked type. Assets and templates enter their map before their fields
 * are read, and leave it again if reading throws. An included base is read before the fields of
 * the file that names it, so the outer file wins. Texts from `AddText` come ahead of the disk in
 * `ReadFile`, on which all JSON reading rests.
 */
#include "engine/assets/asset_store.h"

#include <malloc.h>

#include <fstream>
#include <sstream>

#include "engine/assets/template_builder.h"
#include "engine/core/frame_costs.h"
#include "engine/scene/scene.h"

namespace Engine {

// Nested calls each put their place in front, so a bad field in an included base reads like
// "child.json: base.json: speed: ...". `reader` must be the one that `read` uses, since its trail
// still stands at the failing field.
void ReadingContent(const std::string& place, const Reader& reader, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        const std::string field = reader.Where();
        throw ContentError(place + ": " + (field.empty() ? "" : field + ": ") + error.what());
    }
}

void AssetStore::AddText(const std::string& fileName, std::string text) {
    texts[fileName] = std::move(text);
    // Parsed files are kept without extension, so "maps/a.json" drops "maps/a" and the next
    // `ReadJson` parses the new text. Assets already loaded from the old text stay as they are.
    documents.erase(fileName.substr(0, fileName.rfind('.')));
}

void AssetStore::Add(const std::string& path, std::shared_ptr<Asset> asset) {
    Hold(path, std::move(asset), false);
}

void AssetStore::Hold(const std::string& path, std::shared_ptr<Asset> asset, bool isFromContent) {
    asset->SetAssetPath(path);
    std::vector<Held>& held = assets[path];
    // The newest goes first, so `Load` prefers it to an older asset at the same path that the
    // caller would accept too.
    held.insert(held.begin(), {std::move(asset), isFromContent});
}

std::shared_ptr<Asset> AssetStore::Load(const std::string& path, const std::type_info& type, Reader::Accepts accepts) {
    if (const auto loaded = assets.find(path); loaded != assets.end()) {
        for (const Held& held : loaded->second) {
            if (accepts(held.asset.get())) return held.asset;
        }
    }
    // Null may also mean that the file's type is not the one asked for, so a loader may still
    // serve the same path.
    if (auto asset = LoadData(path, accepts)) return asset;
    for (const FileLoader& loader : Types().Loaders()) {
        if (loader.type != type) continue;
        if (auto asset = LoadFile(path, loader)) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetStore::LoadFile(const std::string& path, const FileLoader& loader) {
    const std::filesystem::path file = FileOf(path + loader.extension);
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    const TimedWork work("loading", path + loader.extension);
    std::shared_ptr<Asset> asset;
    ReadingContent(path + loader.extension, Reader(), [&] { asset = loader.load(file); });
    if (asset) Hold(path, asset, true);
    return asset;
}

std::shared_ptr<Asset> AssetStore::LoadData(const std::string& path, Reader::Accepts accepts) {
    const std::shared_ptr<const DataValue> document = ReadJson(path);
    const DataValue* typeName = document ? document->Find("$type") : nullptr;
    if (!typeName) return nullptr;

    const TimedWork work("loading", path);
    std::shared_ptr<Object> object;
    ReadingContent(path + ".json", Reader(), [&] { object.reset(Types().Named(typeName->AsText()).create()); });
    const auto asset = std::dynamic_pointer_cast<Asset>(object);
    if (!asset) throw ContentError(path + ".json: " + typeName->AsText() + " is not an asset type");
    // The object is dropped before it is held or read, so a request for the wrong type leaves
    // nothing in `assets`.
    if (!accepts(asset.get())) return nullptr;

    Hold(path, asset, true);  // Before its fields are read, so that assets may refer to each other.
    try {
        ReadIncluded(*asset, path);
        ReadingContent(path + ".json", Reader(), [&] { asset->OnLoaded(); });
    } catch (...) {
        // Only this very asset goes, as others may be held at the same path.
        std::erase_if(assets[path], [&](const Held& held) { return held.asset == asset; });
        throw;
    }
    return asset;
}

void AssetStore::ReadIncluded(Asset& asset, const std::string& path) {
    const std::shared_ptr<const DataValue> document = ReadJson(path);
    if (!document) throw FormatError("there is no \"" + path + "\" to include");
    constexpr int maxRepeats = 8;  // One base may be read within itself through other assets, but not without end.
    // The path is pushed after this check, so nine reads of it may be open at once and the tenth
    // throws.
    if (std::ranges::count(including, path) > maxRepeats) throw FormatError("\"" + path + "\" includes itself");

    including.push_back(path);
    // A `shared_ptr` built with a deleter runs it even for a null pointer, so the path is popped
    // on a throw as well.
    const std::shared_ptr<void> leave(nullptr, [this](void*) { including.pop_back(); });
    Reader reader;
    ReadingContent(path + ".json", reader, [&] {
        // The base gets a reader of its own, so an error in it names the field within the base.
        if (const DataValue* base = document->Find("$include")) ReadIncluded(asset, base->AsText());
        Types().Of(asset).read(asset, *document, reader);
    });
}

Ref<SceneObject> AssetStore::LoadTemplate(const std::string& path) {
    if (const auto loaded = templates.find(path); loaded != templates.end()) return loaded->second;
    const std::shared_ptr<const DataValue> document = ReadJson(path);
    // A "$type" marks an asset file, which is no template.
    if (!document || document->Find("$type")) return nullptr;

    const TimedWork work("loading", path);
    TemplateBuilder builder(path, document);
    const Ref<SceneObject> object = builder.CreateObjects();
    templates[path] = object;  // Before its fields are read, so that templates may refer to each other.
    try {
        builder.ReadFields();
    } catch (...) {
        templates.erase(path);
        DestroyImmediate(object);
        throw;
    }
    return object;
}

void AssetStore::UnloadTemplate(const std::string& path) {
    const auto loaded = templates.find(path);
    if (loaded == templates.end()) return;
    // Copied because erasing the entry ends `loaded`, while the object is still to be destroyed.
    const Ref<SceneObject> object = loaded->second;
    templates.erase(loaded);
    if (object) DestroyImmediate(object);
}

int AssetStore::UnloadUnused() {
    const auto isUnused = [](const Held& held) {
        // A count of one is the store's own hold. Assets that hold each other never come down to
        // it, so they stay.
        return held.isFromContent && held.asset.use_count() == 1 && held.asset->IsReloadable();
    };
    int forgotten = 0;
    // What a forgotten asset held, such as a sprite's texture, may be unused in its turn.
    for (bool again = true; again;) {
        // If a texture is passed over before its sprite is forgotten, the second pass takes the
        // texture, and a third that finds nothing ends the loop.
        again = false;
        for (auto entry = assets.begin(); entry != assets.end();) {
            const auto count = static_cast<int>(std::erase_if(entry->second, isUnused));
            forgotten += count;
            again |= count > 0;
            entry = entry->second.empty() ? assets.erase(entry) : std::next(entry);
        }
    }
    for (const auto& [path, held] : assets) {
        for (const Held& kept : held) kept.asset->ShrinkToUse();
    }
    // The parsed files of what was forgotten, such as a level's templates, are read again if they are loaded again.
    std::erase_if(documents, [](const auto& parsed) { return parsed.second.use_count() == 1; });
    malloc_trim(0);  // What was freed lies in the allocator's heaps, smaller blocks among others: give it back.
    return forgotten;
}

std::filesystem::path AssetStore::FileOf(const std::string& fileName) const {
    const std::filesystem::path relative = std::filesystem::path(fileName).lexically_normal();
    // "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and throws. An empty name,
    // which `ListFiles` uses for the whole root, has no first part to look at.
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        throw ContentError("the path \"" + fileName + "\" leaves the content folder");
    }
    return root / relative;
}

std::optional<std::string> AssetStore::ReadFile(const std::string& fileName) const {
    if (const auto text = texts.find(fileName); text != texts.end()) return text->second;
    const std::filesystem::path file = FileOf(fileName);
    std::error_code ignored;
    // A missing file is an ordinary miss, but one that exists and cannot be opened throws.
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(fileName + ": the file cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::shared_ptr<const DataValue> AssetStore::ReadJson(const std::string& path) {
    if (const auto parsed = documents.find(path); parsed != documents.end()) return parsed->second;
    const std::optional<std::string> text = ReadFile(path + ".json");
    // A miss is not remembered, so a file that appears later is found.
    if (!text) return nullptr;
    ReadingContent(path + ".json", Reader(),
                   [&] { documents.emplace(path, std::make_shared<DataValue>(DataValue::Parse(*text))); });
    return documents.at(path);
}

std::vector<std::string> AssetStore::ListFiles(const std::string& folder) const {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileOf(folder), ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    for (const auto& text : texts) {
        if (folder.empty() || text.first.starts_with(folder + "/")) files.push_back(text.first);
    }
    std::ranges::sort(files);
    // A text may stand in for a file on disk, and its name is then listed twice; `unique` needs
    // the sort to bring the two together.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

}  // namespace Engine
