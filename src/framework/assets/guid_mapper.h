#pragma once

#include <string>

/// Turns an asset's GUID into its project path. An asset's GUID is its path in the content, without the extension.
namespace Modules::General::GUIDMapper {

/// Empty, with a log line, for an unknown GUID.
std::string GUIDToAssetPath(const std::string& guid);

/// Reads the map once: the streaming asset "guids" where a package ships one, else what `Generate` gives.
void Parse();
inline void RuntimeInitialize() {
    Parse();
}

/// The text of the "guids" file for the content as it is now; empty when there is no content.
std::string Generate();

}  // namespace Modules::General::GUIDMapper
