/*
 * Builds, trims and searches paths as plain text, mostly on top of std::filesystem. The
 * streaming-asset helpers all lead to GetStreamingAssetsFile, which only composes a path and does
 * not check that it exists. FindPathByPattern first normalises its pattern, then compares each
 * entry of the content folder by name and by parent folders.
 */
#include "framework/assets/path_utils.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/engine.h"
#include "framework/extensions/string_extension.h"
#include "framework/logging/custom_debug.h"

namespace Modules::General::PathUtils {
namespace {

namespace fs = std::filesystem;

constexpr char Separator = fs::path::preferred_separator;

std::string WithPrefix(std::string_view prefix, std::string_view str) {
    if (str.find(prefix) != std::string_view::npos) return std::string(str);
    return fmt::format(FORMAT_PATH_ADDITION, prefix, str);
}

std::string BeforeLastInner(std::string_view str, char mark) {
    // For a shorter text, size() - 2 would wrap round.
    if (str.size() < 2) return {};
    // Starting one before the last character skips a mark at the very end: "/a/b/" cut at the
    // separator gives "/a". A mark at position 0 gives an empty text, as for ".png".
    const size_t position = str.rfind(mark, str.size() - 2);
    return position == std::string_view::npos ? "" : std::string(str.substr(0, position));
}

bool Matches(const fs::directory_entry& entry, const fs::path& pattern, PathPatternType type) {
    // Only the last name is matched with wildcards, and it is the cheap test that rules out most
    // entries early.
    if (fnmatch(pattern.filename().c_str(), entry.path().filename().c_str(), 0) != 0) return false;
    if (type == PathPatternType::Directory) {
        // The whole pattern is compared here, last name included, so a directory must match it
        // exactly and wildcards help only with files.
        return entry.is_directory() && IsDirectoryInDirectoriesPattern(entry.path(), pattern.native());
    }
    return entry.is_regular_file() &&
           IsDirectoryInDirectoriesPattern(entry.path().parent_path(), pattern.parent_path().native());
}

}  // namespace

std::string GetDataRoot() {
    return (Assets().Root() / "StreamingAssets").string();
}

std::string GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extension) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension ? AppendPathExtension(path, *extension) : path;
}

std::string GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}

std::string GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}

std::string GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string AppendPathComponent(std::string_view str, std::string_view pathComponent) {
    // Joining an empty component would add a separator at the end.
    if (pathComponent.empty()) return std::string(str);
    // The operator adds a separator only where one is needed. An absolute component replaces what
    // stands before it.
    return (fs::path(str) / pathComponent).string();
}

std::string AppendPathExtension(std::string_view str, std::string_view pathExtension) {
    // The extension is given without its dot, and one already there stays: "a.b" with "csv"
    // becomes "a.b.csv".
    return fmt::format(FORMAT_PATH_EXTENSION, str, pathExtension);
}

std::string AppendWwwFilePrefix(std::string_view str) {
    return WithPrefix(WWW_FILE_PREFIX, str);
}

std::string AppendWwwJarPrefix(std::string_view str) {
    return WithPrefix(WWW_JAR_PREFIX, str);
}

std::string RemovePathExtension(std::string_view str) {
    return BeforeLastInner(str, CHAR_DOT);
}

std::string RemoveLastPathComponent(std::string_view str) {
    return BeforeLastInner(str, Separator);
}

std::string ShellString(std::string_view str) {
    // These four keep a special meaning inside double quotes, so each gets a backslash: cost $5
    // becomes "cost \$5".
    constexpr std::string_view SpecialInsideQuotes = "\"\\$`";
    std::string escaped;
    for (char c : str) {
        if (SpecialInsideQuotes.find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return fmt::format(FORMAT_PATH_BASHSHELL, escaped);
}

std::string ValidatePathSeparators(std::string_view s) {
    std::string path;
    // The result starts empty, so a leading separator is dropped and the path is relative: "/a//b"
    // becomes "a/b".
    for (const std::string& part : StringExtension::Split(s, PATH_SEPARATORS)) path = AppendPathComponent(path, part);
    return path;
}

std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType) {
    const std::string pattern = ValidatePathSeparators(pathPattern);
    if (pattern.empty()) return {};
    // An enum class can still hold a cast number, such as 0 or 3.
    if (pathPatternType != PathPatternType::File && pathPatternType != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return {};
    }
    std::vector<std::string> found;
    // Each call walks the whole content folder and does not stop at a match, so that several
    // matches can be reported and the smallest path chosen.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Assets().Root())) {
        if (Matches(entry, pattern, pathPatternType)) found.push_back(entry.path().string());
    }
    if (found.size() > 1) {
        CustomDebug::LogWarning("Found multiple paths with pattern: " + pattern +
                                ". It may leads to inconsistent results!");
    }
    // Folders list their entries in no fixed order, so "first" goes by name.
    return found.empty() ? "" : *std::min_element(found.begin(), found.end());
}

bool IsDirectoryInDirectoriesPattern(fs::path directory, std::string_view pattern) {
    // A file pattern without a folder, such as "*.png", has an empty parent and so matches in any
    // folder.
    if (pattern.empty()) return true;
    const std::vector<std::string> names = StringExtension::Split(pattern, {&Separator, 1});
    // Names are compared from the end: for "/c/Textures/Icons" and "Textures/Icons", first Icons,
    // then Textures, and the rest of the directory is free.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // The first test ends the walk when the pattern has more names than the directory.
        if (!directory.has_filename() || directory.filename() != *name) return false;
        directory = directory.parent_path();
    }
    return true;
}

}  // namespace Modules::General::PathUtils
