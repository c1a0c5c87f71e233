/*
 * Keeps a map from GUID to project path, filled by the first lookup or by an earlier call to
 * Parse. The map comes from the "guids" file or, when that cannot be read, from a listing of the
 * content. Both sources pass through the same JSON text, so ReadMap serves either.
 */
#include "framework/assets/guid_mapper.h"

#include <chrono>

#include "framework/assets/asset_link.h"
#include "framework/assets/path_utils.h"
#include "framework/logging/custom_debug.h"
#include "framework/serialization/json.h"

namespace Modules::General::GUIDMapper {
namespace {

using GuidMap = std::map<std::string, std::string>;

struct State {
    GuidMap guidMap;
    bool isParse = false;
};

GuidMap ReadMap(const std::string& text) {
    GuidMap map;
    JsonMapping::Read(JSONParser::Parse(text), map);
    return map;
}

}  // namespace

std::string GUIDToAssetPath(const std::string& guid) {
    Parse();
    const GuidMap& guidMap = Slot<State>().guidMap;
    if (const auto found = guidMap.find(guid); found != guidMap.end()) return found->second;
    CustomDebug::Log("GUIDMapper.Log can't find path for Guid : " + guid);
    return {};
}

void Parse() {
    State& state = Slot<State>();
    // The flag is set before the work, so a failed read is not tried again and later lookups find
    // an empty map.
    if (std::exchange(state.isParse, true)) return;

    const auto start = std::chrono::steady_clock::now();
    const std::string path = PathUtils::GetStreamingAssetsFile("guids");
    const WWW file(path);
    const std::string text = file.GetError().empty() ? file.Text() : Generate();
    if (text.empty()) {
        CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
        return;
    }
    state.guidMap = ReadMap(text);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    CustomDebug::Log(
        fmt::format("GUIDMapper.Parse by : {:.10f} milliseconds for {}", elapsed.count(), state.guidMap.size()));
}

std::string Generate() {
    GuidMap map;
    for (const std::string& file : Assets().ListFiles()) {
        // "Textures/Icons/Key.png" gets the GUID "Textures/Icons/Key" and the path
        // "Assets/Resources/Textures/Icons/Key.png". A streaming file already has its folder in
        // its name, so only "Assets/" is added.
        const std::string guid = PathUtils::RemovePathExtension(file);
        const bool isStreaming = file.starts_with(AssetLink::STREAMING_ASSETS_FOLDER);
        // A file without an extension yields an empty GUID and is left out. Of two files that
        // differ only in extension, emplace keeps the first listed.
        if (!guid.empty())
            map.emplace(guid, fmt::format("Assets/{}{}", isStreaming ? "" : AssetLink::RESOURCE_FOLDER, file));
    }
    return map.empty() ? "" : Json::Serialize(map);
}

}  // namespace Modules::General::GUIDMapper
