/*
 * Defines what the manager can ask of each analytics feature, apart from how it is done. The
 * manager stores modules by these contracts and starts them through their common base. A feature
 * can therefore be switched between a real and an inert implementation without a change to its
 * callers.
 */
#pragma once

#include "analytics/boxed_value.h"
#include "analytics/providers/provider_settings.h"

namespace Modules::Analytics {

/// One feature of the analytics service. Unless it says otherwise, it has priority 0 and is ready at once.
class IFirebaseModule {
public:
    using Text = const std::string&;

    // Virtual because modules are handled through this base.
    virtual ~IFirebaseModule() = default;

    /// Higher starts earlier.
    virtual int InitializationPriority() const { return 0; }
    // The default returns an empty task, so a module without start-up work need not override it.
    virtual Task Initialize(std::shared_ptr<ZoFirebaseSettings>) { return {}; }
};

class IFirebaseAnalytics : public IFirebaseModule {
public:
    // Comes before Initialize, because the manager refuses to start without it. An implementation
    // must accept the call unstarted.
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    // The provider calls this on a worker thread, so an implementation must not assume the main
    // thread.
    virtual void LogEvent(Text name, const BoxedMap& parameters) = 0;
    virtual void SetUserProperty(Text name, Text value) = 0;
    virtual void SetScreenName(Text screenName, Text screenClass) = 0;
    virtual void SetUserId(Text id) = 0;
};

class IFirebaseAuthentication : public IFirebaseModule {
public:
    virtual bool IsLoggedIn() const = 0;
    virtual void SignIn(Text token, Callback<bool> callback) = 0;
};

class IFirebaseCrashlytics : public IFirebaseModule {
public:
    virtual void SetUserMetadata(Text key, Text value) = 0;
    virtual void SetUserId(Text id) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

class IFirebaseDatabase : public IFirebaseModule {
public:
    virtual void SetUserData(Text data, Callback<bool> callback) = 0;
    virtual void GetUserData(Callback<Text> callback) = 0;
};

// Adds no functions but serves as its own key in the manager, which gives the start-up check a
// separate place in the order.
class IFirebaseInitialization : public IFirebaseModule {};

class IFirebaseRemoteConfig : public IFirebaseModule {
public:
    virtual bool IsDataFetched() const = 0;
    virtual float GetRemoteSettingsFloat(Text key) = 0;
    virtual int GetRemoteSettingsInt(Text key) = 0;
    virtual bool GetRemoteSettingsBool(Text key) = 0;
    virtual std::string GetRemoteSettingsString(Text key) = 0;

    // Tells listeners the outcome of a fetch; the inert module raises it with false.
    Event<bool> OnRemoteConfigFetch;
};

class IFirebaseInstallations : public IFirebaseModule {
public:
    virtual void FetchInstanceId(Callback<Text> callback) = 0;
};

}  // namespace Modules::Analytics
