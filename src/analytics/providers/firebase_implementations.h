#pragma once

#include "analytics/providers/firebase_dummies.h"

namespace Modules::Analytics {

/// Lets the service know the user, but sends it none of the game's events.
class FirebaseAnalyticsAttribution : public FirebaseAnalyticsDummy {
public:
    /// Turns collection on, whatever is asked for.
    void SetUserConsent(bool isConsentAvailable) override;
    void SetUserId(Text id) override;
};

class FirebaseAnalyticsImplementation : public FirebaseAnalyticsAttribution {
public:
    void LogEvent(Text name, const BoxedMap& parameters) override;
    void SetUserProperty(Text name, Text value) override;
    void SetScreenName(Text screenName, Text screenClass) override;
};

class FirebaseCrashlyticsImplementation : public IFirebaseCrashlytics {
public:
    void SetUserMetadata(Text key, Text value) override;
    void SetUserId(Text id) override;
    void LogException(const std::exception& exception) override;
};

/// The dependency check, which precedes all other modules. A failed check is only logged.
class FirebaseInitializationImplementation : public IFirebaseInitialization {
public:
    int InitializationPriority() const override { return 100; }
    Task Initialize(std::shared_ptr<ZoFirebaseSettings> settings) override;
};

}  // namespace Modules::Analytics
