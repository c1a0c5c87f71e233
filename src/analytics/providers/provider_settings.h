#pragma once

#include "framework/singletons/scriptable_singleton.h"

namespace Modules::Analytics {

/// How the attribution service knows the app.
class ZoAppsFlyerSettings : public General::ScriptableSingleton<ZoAppsFlyerSettings> {
public:
    static std::string AppID() { return Instance()->appID; }

    std::string appID;
    std::string devKey;

private:
    AUTHORED_FIELDS(ZoAppsFlyerSettings, Asset, appID, devKey);
};

/// The analytics service's settings. All but the first are for modules that are dummies in this game.
class ZoFirebaseSettings : public General::ScriptableSingleton<ZoFirebaseSettings> {
public:
    struct DefaultValue {
        std::string key;
        std::string type;
        std::string value;

        AUTHORED_RECORD(DefaultValue, key, type, value);
    };

    bool ShouldSendGameAnalytics() const { return shouldSendGameAnalytics; }
    std::int64_t CacheExpiration() const { return cacheExpiration; }
    const std::vector<DefaultValue>& DefaultValues() const { return defaultValues; }
    int FirebaseIdFetchRetryDelay() const { return firebaseIdFetchRetryDelay; }

private:
    bool shouldSendGameAnalytics = false;
    std::int64_t cacheExpiration = 3600;
    std::vector<DefaultValue> defaultValues;
    int firebaseIdFetchRetryDelay = 250;

    AUTHORED_FIELDS(ZoFirebaseSettings, Asset, shouldSendGameAnalytics, cacheExpiration, defaultValues,
                    firebaseIdFetchRetryDelay);
};

}  // namespace Modules::Analytics
