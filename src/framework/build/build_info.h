#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// The build's flags, and what the build server wrote about it.
class BuildInfo {
public:
    static constexpr const char* BuildNumberKey = "BuildNumber";
    static constexpr const char* BranchKey = "GitBranch";
    static constexpr const char* GitCommitHashKey = "GitCommitHash";
    static constexpr const char* BuildInfoFileResourcePath = "jenkins_build_info";

    /// Follows `--debug`.
    static bool IsDebugBuild();
    static bool IsUaBuild() { return false; }
    static bool IsChinaBuild() { return false; }

    /// Empty when the resource is missing or is no object of texts.
    static const OrderedMap<std::string, std::string>& BuildInfoDictionary();
    static std::string GetInfoByKey(const std::string& key) { return BuildInfoDictionary().GetOr(key); }

private:
    std::optional<OrderedMap<std::string, std::string>> buildInfoDictionary;
};

}  // namespace Modules::General
