/*
 * Reads and writes preferences as one flat JSON object, with a second copy kept beside it under
 * the suffix ".bak". Reading parses the main file, renames it if it does not parse, then tries the
 * copy and rebuilds the main file from that. Writing builds the whole text in memory, puts it into
 * a ".new" sibling and renames that over the target, for the main file first and the copy second.
 */
#include "platform/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "platform/file_handle.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceStore::Value;
using Values = PreferenceStore::Values;

fs::path Sibling(fs::path file, std::string_view suffix) {
    return file += suffix;
}

fs::path LastGoodCopy(const fs::path& file) {
    return Sibling(file, ".bak");
}

// The spelling in the file picks the type: 3 comes back as an int and 3.0 as a float. An integer
// beyond the range of int, such as 3000000000, gives nothing, and so do booleans, nulls, arrays
// and objects.
std::optional<Value> ToValue(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;

    const double number = json.get<double>();
    if (json.is_number_float()) return static_cast<float>(number);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<Values> Parse(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file);
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so fails the next test.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Values values;
    for (const auto& [key, entry] : json.items()) {
        auto value = ToValue(entry);
        // One unusable entry rejects the whole file, so a partial set is never passed on as
        // complete.
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

void SetAside(const fs::path& file) {
    fs::path target;
    // Takes the first free number, so earlier damaged files are kept: beside a ".damaged-1" the
    // next becomes ".damaged-2".
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = Sibling(file, fmt::format(".damaged-{}", number));
    }
    fs::rename(file, target);
    Engine::Log::Warning(
        fmt::format("[Preferences] {} is damaged; it is kept as {}", file.string(), target.filename().string()));
}

std::optional<Values> ReadOrSetAside(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    auto values = Parse(file);
    if (!values) SetAside(file);
    return values;
}

std::string ToJson(int value) {
    return std::to_string(value);
}

// JSON has no infinity and no NaN, and one such value must not cost the player the whole file.
std::string ToJson(float value) {
    constexpr float largest = std::numeric_limits<float>::max();
    std::string text = fmt::format("{}", std::isnan(value) ? 0.0f : std::clamp(value, -largest, largest));
    // 2.0f is formatted as "2", which would be read back as an int and no longer be found as a
    // float; it is written as "2.0".
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string ToJson(const std::string& text) {
    // Invalid UTF-8 becomes the replacement character, where the default handler would throw and
    // stop the save.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToJson(const Values& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        if (text.size() > 1) text += ',';
        text += fmt::format("\n  {}: {}", ToJson(key), std::visit([](const auto& v) { return ToJson(v); }, value));
    }
    return text + "\n}\n";
}

void Replace(const fs::path& file, std::string_view text) {
    const fs::path aside = Sibling(file, ".new");
    FileHandle handle(aside, O_WRONLY | O_CREAT | O_TRUNC);
    handle.Write(text);
    // The bytes must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    handle.Sync();
    fs::rename(aside, file);
}

}  // namespace

Values ReadPreferenceFile(const fs::path& file) {
    // Asked before reading, because a damaged file is renamed by the read and would then look as
    // if it had been removed.
    const bool existed = fs::exists(file);
    if (auto values = ReadOrSetAside(file)) return *values;
    // A file that was removed, rather than damaged, is a wish to start afresh.
    if (!existed) return {};

    auto copy = ReadOrSetAside(LastGoodCopy(file));
    if (!copy) return {};
    Engine::Log::Warning("[Preferences] Using the last good copy");
    Replace(file, ToJson(*copy));
    return *copy;
}

void WritePreferenceFile(const fs::path& file, const Values& values) {
    const std::string text = ToJson(values);
    Replace(file, text);
    Replace(LastGoodCopy(file), text);
    // Syncing the folder makes the renames themselves durable. A bare file name has no parent
    // path, hence the absolute one.
    FileHandle(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace Platform
