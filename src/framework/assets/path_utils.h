#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Operations on paths and on the addresses of streaming assets.
namespace Modules::General::PathUtils {

inline constexpr std::string_view CSV_EXTENSION = "csv";
inline constexpr std::string_view PNG_EXTENSION = "png";
inline constexpr std::string_view CAF_EXTENSION = "caf";
inline constexpr char CHAR_DOT = '.';
inline constexpr std::string_view WWW_FILE_PREFIX = "file://";
inline constexpr std::string_view WWW_JAR_PREFIX = "jar:";
inline constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
inline constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
inline constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
inline constexpr std::string_view PATH_SEPARATORS = "/\\";

enum class PathPatternType { File = 1, Directory = 2 };

/// The streaming-assets folder.
std::string GetDataRoot();
std::string GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extension = {});
std::string GetStreamingAssetsCsv(std::string_view fileName);
std::string GetStreamingAssetsPng(std::string_view fileName);
std::string GetStreamingAssetsCaf(std::string_view fileName);

std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
std::string AppendPathExtension(std::string_view str, std::string_view pathExtension);

/// These two leave a text alone that has the prefix anywhere.
std::string AppendWwwFilePrefix(std::string_view str);
std::string AppendWwwJarPrefix(std::string_view str);

/// The text before the last dot, or separator, that is neither its first nor its last character; else empty.
std::string RemovePathExtension(std::string_view str);
std::string RemoveLastPathComponent(std::string_view str);

/// One double-quoted word that a shell reads as exactly `str`.
std::string ShellString(std::string_view str);

/// Joins the path's non-empty parts by the platform's separator.
std::string ValidatePathSeparators(std::string_view s);

/// The first entry of the content folder whose path ends as the pattern does; a file's name may hold * and ?.
std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType);

/// Whether the directory's path ends in the pattern's names.
bool IsDirectoryInDirectoriesPattern(std::filesystem::path directory, std::string_view pattern);

}  // namespace Modules::General::PathUtils
