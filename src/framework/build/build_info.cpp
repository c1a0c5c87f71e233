/*
 * Reads the build's dictionary from a JSON resource on first request and keeps it for later calls.
 */
#include "framework/build/build_info.h"

#include "platform/phone.h"

namespace Modules::General {
namespace {

using Dictionary = OrderedMap<std::string, std::string>;

Dictionary ReadDictionary() {
    try {
        const std::shared_ptr<const DataValue> data = Assets().ReadJson(BuildInfo::BuildInfoFileResourcePath);
        return data ? Decode<Dictionary>(*data) : Dictionary();
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

bool BuildInfo::IsDebugBuild() {
    return Platform::Phone::Get().IsDebugBuild();
}

const Dictionary& BuildInfo::BuildInfoDictionary() {
    std::optional<Dictionary>& dictionary = Slot<BuildInfo>().buildInfoDictionary;
    // An empty optional means not read yet; a failed read stores an empty dictionary, so it is not
    // tried again.
    if (!dictionary) dictionary = ReadDictionary();
    return *dictionary;
}

}  // namespace Modules::General
