/*
 * Holds one identity record per store and answers with the fields of the one that matches the
 * build's Android target. The public getters share one private selector, which asks for the target
 * at each call and keeps no result. A new store needs a record, an entry in the field list and a
 * branch in the selector.
 */
#pragma once

#include "framework/build/platform_info.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::General {

/// The app's identity in one store.
struct PlatformSettings {
    std::string applicationIdentifier;
    std::string applicationName;
    std::string applicationCompany;
    std::string engineProjectId;
    std::string versionName;

    AUTHORED_RECORD(PlatformSettings, applicationIdentifier, applicationName, applicationCompany, engineProjectId,
                    versionName);
};

/// Answers for the store that the build is made for.
class TargetSettings : public ScriptableSingleton<TargetSettings> {
public:
    static std::string ApplicationIdentifier() { return Selected().applicationIdentifier; }
    static std::string ApplicationName() { return Selected().applicationName; }
    static std::string ApplicationCompany() { return Selected().applicationCompany; }
    static std::string EngineProjectId() { return Selected().engineProjectId; }
    static std::string VersionName() { return Selected().versionName; }

private:
    // Returns a copy, so the strings handed out do not point into the settings asset.
    static PlatformSettings Selected() {
        const Arbel::AndroidTarget target = Arbel::PlatformInfo::GetAndroidTarget();
        // `androidSettings` is for Google Play alone; the other Android stores have records of
        // their own.
        if (target == Arbel::AndroidTarget::GooglePlay) return Instance()->androidSettings;
        if (target == Arbel::AndroidTarget::Amazon) return Instance()->amazonSettings;
        if (target == Arbel::AndroidTarget::Huawei) return Instance()->huaweiSettings;
        // A target without a branch makes each of the getters throw, before the asset is asked
        // for.
        throw NotSupportedError("The method or operation is not implemented.");
    }

    PlatformSettings iosSettings;
    PlatformSettings androidSettings;
    PlatformSettings amazonSettings;
    PlatformSettings huaweiSettings;

    AUTHORED_FIELDS(TargetSettings, Asset, iosSettings, androidSettings, amazonSettings, huaweiSettings);
};

}  // namespace Modules::General
