/*
 * Gives static access to the analytics modules and owns the table they live in. Each forwarding
 * function finds its module by contract type and calls it at once, on the caller's thread. State
 * sits in the single instance held by the slot: the table, the ready event and the consent flag.
 * Call SetUserConsent, then Initialize, and wait for OnInitialize before relying on a module's
 * start.
 */
#pragma once

#include "analytics/providers/firebase_modules.h"

namespace Modules::Analytics {

/// The static front of the analytics service: one module for each feature, started in order of priority.
class FirebaseManager : public Object {
public:
    using Text = const std::string&;

    // Fills the table, so modules can be looked up before Initialize. This is what lets
    // SetUserConsent reach one.
    FirebaseManager();

    /// Raised when every module has started.
    static Event<>& OnInitialize() { return Slot<FirebaseManager>().onInitialize; }

    static void SetUserConsent(bool isConsentAvailable);
    /// Quits the app unless `SetUserConsent` came first.
    static void Initialize(std::shared_ptr<ZoFirebaseSettings> settings);

    // T has to be a contract named in Use, since its type is the key; an implementation class
    // would be looked up under a different key. The static cast is sound because Use stores a
    // module made for that contract.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        return std::static_pointer_cast<T>(Slot<FirebaseManager>().FirebaseModules.GetOr(typeid(T)));
    }

    // clang-format off
    static void LogEvent(Text name, const BoxedMap& parameters = {}) { GetModule<IFirebaseAnalytics>()->LogEvent(name, parameters); }
    static void SetUserProperty(Text name, Text value) { GetModule<IFirebaseAnalytics>()->SetUserProperty(name, value); }
    static void SetScreenName(Text name, Text screenClass) { GetModule<IFirebaseAnalytics>()->SetScreenName(name, screenClass); }
    // Sets the id in the analytics module alone; crash reports have their own id, set by
    // SetCrashlyticsUserId.
    static void SetUserId(Text id) { GetModule<IFirebaseAnalytics>()->SetUserId(id); }
    static float GetRemoteSettingsFloat(Text key) { return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsFloat(key); }
    static int GetRemoteSettingsInt(Text key) { return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsInt(key); }
    static bool GetRemoteSettingsBool(Text key) { return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsBool(key); }
    static std::string GetRemoteSettingsString(Text key) { return GetModule<IFirebaseRemoteConfig>()->GetRemoteSettingsString(key); }
    static bool IsLoggedIn() { return GetModule<IFirebaseAuthentication>()->IsLoggedIn(); }
    static void SignIn(Text token, Callback<bool> callback) { GetModule<IFirebaseAuthentication>()->SignIn(token, callback); }
    static void SetUserData(Text data, Callback<bool> callback) { GetModule<IFirebaseDatabase>()->SetUserData(data, callback); }
    static void GetUserData(Callback<Text> callback) { GetModule<IFirebaseDatabase>()->GetUserData(callback); }
    static void SetCrashlyticsUserMetadata(Text key, Text value) { GetModule<IFirebaseCrashlytics>()->SetUserMetadata(key, value); }
    static void SetCrashlyticsUserId(Text id) { GetModule<IFirebaseCrashlytics>()->SetUserId(id); }
    static void LogException(const std::exception& exception) { GetModule<IFirebaseCrashlytics>()->LogException(exception); }
    static void FetchInstanceId(Callback<Text> callback) { GetModule<IFirebaseInstallations>()->FetchInstanceId(callback); }
    // clang-format on

private:
    // A second call for the same contract replaces the module. Whoever still holds the old shared
    // pointer keeps that object alive.
    template <class Interface, class Module>
    void Use() {
        FirebaseModules.Set(typeid(Interface), std::make_shared<Module>());
    }

    // Takes the settings by value, so the coroutine shares their ownership while it is suspended.
    Task StartModules(std::shared_ptr<ZoFirebaseSettings> settings);

    // Keyed by contract, not by implementation, so there is one module for each feature.
    OrderedMap<std::type_index, std::shared_ptr<IFirebaseModule>> FirebaseModules;
    Event<> onInitialize;
    // Set by SetUserConsent whatever the answer, and checked by Initialize.
    bool isConsentSpecified = false;
};

}  // namespace Modules::Analytics
