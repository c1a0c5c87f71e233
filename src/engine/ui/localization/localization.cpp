/*
 * Reads the JSON string tables into one map at construction and looks texts up by language, table
 * and key. The constructor takes a file's language from its parent folder, and ReadFile adds its
 * entries. Select only changes which language Find tries first, so a switch reads no files.
 */
#include "engine/ui/localization/localization.h"

namespace Engine {
namespace {

constexpr std::string_view folder = "Texts";

}  // namespace

Localization::Localization() {
    for (const std::string& fileName : Assets().ListFiles(std::string(folder))) {
        std::filesystem::path file(fileName);
        if (file.extension() != ".json") continue;
        const std::string code = file.parent_path().filename();
        // ReadFile writes "$name" to the last locale, so the file's own locale must be last by
        // then. Only neighbours are compared, so a language's files have to be listed together.
        if (locales.empty() || locales.back().code != code) locales.push_back({code, code});
        try {
            ReadFile(code, file.replace_extension());
        } catch (const FormatError& error) {
            throw ContentError(fileName + ": " + error.what());
        }
    }
}

void Localization::ReadFile(const std::string& code, const std::string& path) {
    const std::shared_ptr<const DataValue> data = Assets().ReadJson(path);
    const DataValue* tableName = data->Find("$table");
    const std::string table = tableName ? tableName->AsText() : defaultTable;
    for (const auto& [key, value] : data->AsMap()) {
        if (!value.IsText()) throw FormatError(key + ": a text is expected");
        if (key == "$name") locales.back().name = value.AsText();
        if (key.starts_with('$')) continue;
        // The first text read for a key stays; a different one from a later file is only logged.
        const std::string& held = entries.try_emplace({code, table, key}, value.AsText()).first->second;
        if (held != value.AsText()) Log::Error(fmt::format("{}.json: {}: another file gives another text", path, key));
    }
}

bool Localization::Select(std::string_view code) {
    auto found = std::ranges::find(locales, code, &Locale::code);
    const std::string_view language = code.substr(0, code.find_first_of("-_."));
    if (found == locales.end()) found = std::ranges::find(locales, language, &Locale::code);
    if (found == locales.end()) return false;
    // The code is stored before the event is raised, so a listener that calls Find already gets
    // the new language.
    if (std::exchange(selectedCode, found->code) != found->code) RaiseGuarded(LocaleChanged);
    return true;
}

std::optional<std::string> Localization::Find(const std::string& key, const std::string& table) const {
    auto found = entries.find({selectedCode, table, key});
    if (found == entries.end()) found = entries.find({fallbackCode, table, key});
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Engine
