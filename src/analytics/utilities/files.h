/*
 * Gives each kind of file a JSON file on disk, exchanged with callers as a `BoxedMap`. Callers
 * name a `FileType` through `IFiles` and need no paths; the path that belongs to a type sits in a
 * `FileSettings`, next to the text and dictionary last read from it. The list of settings and the
 * subfolder are authored, and the folder is seen to at start.
 */
#pragma once

#include "analytics/registry/static_behaviour.h"

namespace Ombrik {

// `FileSettings` authors this type, so changing a name or number here can change what existing
// content means.
enum class FileType { None = 0, Profile = 1, Localization = 2, Debug = 3 };
ENUM_NAMES(FileType, None, Profile, Localization, Debug);

/// One JSON file, and what was last read from it. The trailing text of `Load` and `Save` is ignored.
class FileSettings {
public:
    FileSettings() = default;
    FileSettings(std::string path, FileType type) : path(std::move(path)), type(type) {}

    // Empty after construction, since the constructors fill at most the path and type. It refers
    // to this object's own member, so copy the map to keep it longer than the object.
    const std::optional<BoxedMap>& Dictionary() const { return dictionary; }
    const std::string& Path() const { return path; }
    FileType Type() const { return type; }
    const std::string& Text() const { return text; }

    void Load(const std::string& basePath, const char* = "");
    void Save(const std::string& basePath, const char* = "");
    void Save(const std::string& basePath, BoxedMap value, const char* = "");

private:
    std::string path;
    FileType type = FileType::None;
    std::string text;
    std::string fullPath;
    std::optional<BoxedMap> dictionary;

    // The other members are left out because they are results of reading, not settings.
    AUTHORED_RECORD(FileSettings, path, type);
};

class IFiles {
public:
    virtual ~IFiles() = default;

    virtual void PutIntoFile(FileType type, const BoxedMap& data) = 0;
    virtual bool Exists(FileType type) = 0;
    // An empty optional differs from a present but empty map, so test the optional before using
    // it.
    virtual std::optional<BoxedMap> GetFromFile(FileType type) = 0;
    virtual std::optional<BoxedMap> FromJSON(const std::string& json) = 0;
    virtual std::string ToJSON(const BoxedMap& dictionary) = 0;
};

/// Plain JSON files under the app's data folder, one for each configured type.
class Files : public StaticBehaviour, public IFiles {
public:
    StaticType GetStaticType() const override { return StaticType::Files; }

    void PutIntoFile(FileType type, const BoxedMap& data) override;
    bool Exists(FileType type) override;
    std::optional<BoxedMap> GetFromFile(FileType type) override;
    std::optional<BoxedMap> FromJSON(const std::string&) override { return std::nullopt; }
    std::string ToJSON(const BoxedMap&) override { return ""; }

private:
    // The returned path is dropped here; the call is made for its effect on the folder.
    void OnStarted() override { EnsureFolder(); }

    std::string EnsureFolder() const;
    FileSettings* FindSettings(FileType type, bool shouldReportMiss);

    std::vector<FileSettings> settings;
    bool debug = false;
    std::string subFolder = "/Saves/";
    // Not authored, unlike `settings`, so it starts out empty whatever the content says.
    OrderedMap<FileType, FileSettings> allFiles;

    AUTHORED_FIELDS(Files, StaticBehaviour, settings, debug, subFolder);
};

}  // namespace Ombrik
