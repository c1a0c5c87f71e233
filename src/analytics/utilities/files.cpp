/*
 * Saves boxed maps as JSON files under the data folder and loads them back, with one settings
 * entry for each file type. `Files` makes sure that the folder exists, finds the entry and hands
 * it the folder; the entry adds its own path and does the reading or writing. It also keeps the
 * last map, text and full path.
 */
#include "analytics/utilities/files.h"

#include <fstream>

#include "analytics/utilities/extensions_base.h"
#include "platform/phone.h"

namespace Ombrik {

void FileSettings::Load(const std::string& basePath, const char*) {
    const std::string filePath = basePath + "/" + path;
    std::ifstream file(filePath, std::ios::binary);
    // Returns before touching any field, so what an earlier load or save left in `dictionary`
    // stays and is what `GetFromFile` returns.
    if (!file) {
        return Log::Warning(ExtensionsBase::Color(fmt::format("File '{}' is not found!", filePath), Color{0, 0, 1, 1}));
    }
    fullPath = filePath;
    text.assign(std::istreambuf_iterator<char>(file), {});
    dictionary = Modules::Analytics::ParseJsonObject(text);
}

void FileSettings::Save(const std::string& basePath, const char*) {
    fullPath = basePath + "/" + path;
    std::ofstream file(fullPath, std::ios::binary);
    // Without a map the file holds the word null. The flush comes before the check below, so a
    // write that fails only when the buffer is emptied, as on a full disk, still throws.
    file << (dictionary ? ToJson(*dictionary) : "null") << std::flush;
    if (!file) throw IoError("Cannot write " + fullPath);
}

void FileSettings::Save(const std::string& basePath, BoxedMap value, const char*) {
    dictionary = std::move(value);
    Save(basePath);
}

void Files::PutIntoFile(FileType type, const BoxedMap& data) {
    const std::string folder = EnsureFolder();
    FileSettings* file = FindSettings(type, true);
    if (!file) return;
    if (debug) {
        Log::Info(fmt::format("Save {} tp {}", ExtensionsBase::FormatString(EnumName(type), "color:cyan"),
                              ExtensionsBase::FormatString(folder + "/" + file->Path(), "color:yellow")));
    }
    Log::Info(fmt::format("{} - {}", folder, data.size()));
    file->Save(folder, data);
}

bool Files::Exists(FileType type) {
    const std::string folder = EnsureFolder();
    // Asking about a type without settings is logged only in debug mode, and the answer is false
    // either way.
    const FileSettings* file = FindSettings(type, debug);
    return file && std::filesystem::is_regular_file(folder + "/" + file->Path());
}

std::optional<BoxedMap> Files::GetFromFile(FileType type) {
    const std::string folder = EnsureFolder();
    FileSettings* file = FindSettings(type, true);
    if (!file) return std::nullopt;
    file->Load(folder);
    return file->Dictionary();
}

std::string Files::EnsureFolder() const {
    // `subFolder` is appended as it stands, so a separator between the two has to be part of it.
    const std::string folder = Platform::Phone::Get().DataFolder().string() + subFolder;
    std::filesystem::create_directories(folder);
    return folder;
}

FileSettings* Files::FindSettings(FileType type, bool shouldReportMiss) {
    // Filled from `settings` at first use; later changes to `settings` are not seen. The entries
    // are copies, and the loaded data lives in them.
    if (allFiles.empty()) {
        for (const FileSettings& file : settings) allFiles.Set(file.Type(), file);
    }
    FileSettings* file = allFiles.Find(type);
    if (!file && shouldReportMiss) Log::Error(fmt::format("File '{}' does not exist!", EnumName(type)));
    return file;
}

}  // namespace Ombrik
