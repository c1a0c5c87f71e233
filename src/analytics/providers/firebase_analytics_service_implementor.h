/*
 * Presents the manager's static functions as a provider with the common analytics contract. Most
 * calls go straight to the module that the manager holds at that moment, so their answers depend
 * on which implementation is registered. The provider adds state only for the start: it remembers
 * a device id until the modules are ready. Consent has to be given before Initialize, and
 * OnServiceInitialized follows later, not on return from Initialize.
 */
#pragma once

#include "analytics/providers/firebase_manager.h"
#include "framework/contracts/analytics.h"

namespace Modules::Analytics {

/// The analytics service as a provider. It is ready when all of the manager's modules are.
class FirebaseAnalyticsServiceImplementor : public Object, public General::IAnalyticsService {
public:
    using Text = const std::string&;

    explicit FirebaseAnalyticsServiceImplementor(std::shared_ptr<ZoFirebaseSettings> settings)
        : settings(std::move(settings)) {}

    bool IsAsyncInitializationEnabled() const override { return false; }
    bool IsAsyncWorkAvailable() const override { return true; }

    void PreInitialize() override {}
    // Has to be called before Initialize, with either answer; the manager asks the app to quit
    // otherwise.
    void SetUserConsent(bool isConsentAvailable) override { FirebaseManager::SetUserConsent(isConsentAvailable); }
    void Initialize() override;
    /// Reaches the service only once it has started.
    void SetDeviceId(Text id) override;
    /// Returns at once; the event is logged on a worker thread.
    void SendEvent(Text name, const General::EventParameters& parameters = {}) override;
    // Not held back until the start, unlike the device id.
    void SetUserProperty(Text name, Text value) override { FirebaseManager::SetUserProperty(name, value); }

    void SetScreenName(Text name, Text screenClass) { FirebaseManager::SetScreenName(name, screenClass); }
    // The four getters answer from the registered remote config module. With the dummy in place
    // the results are 0, 0, false and an empty string, whatever the key.
    float GetRemoteSettingsFloat(Text key) { return FirebaseManager::GetRemoteSettingsFloat(key); }
    int GetRemoteSettingsInt(Text key) { return FirebaseManager::GetRemoteSettingsInt(key); }
    bool GetRemoteSettingsBool(Text key) { return FirebaseManager::GetRemoteSettingsBool(key); }
    std::string GetRemoteSettingsString(Text key) { return FirebaseManager::GetRemoteSettingsString(key); }
    void SetCrashlyticsUserMetadata(Text key, Text value) { FirebaseManager::SetCrashlyticsUserMetadata(key, value); }
    void SetCrashlyticsUserId(Text id) { FirebaseManager::SetCrashlyticsUserId(id); }
    void LogException(const std::exception& exception) { FirebaseManager::LogException(exception); }
    void FetchInstanceId(Callback<Text> callback) { FirebaseManager::FetchInstanceId(callback); }

    // Account and user data calls are static because they use only the manager's state, none of
    // the provider's.
    static bool IsLoggedIn() { return FirebaseManager::IsLoggedIn(); }
    static void SignIn(Text token, Callback<bool> callback) { FirebaseManager::SignIn(token, callback); }
    static void SetUserData(Text data, Callback<bool> callback) { FirebaseManager::SetUserData(data, callback); }
    static void GetUserData(Callback<Text> callback) { FirebaseManager::GetUserData(callback); }

private:
    void OnModulesStarted();
    // Reached directly with a saved id, or as the callback of the device id request.
    void FinishStart(Text deviceId);

    std::shared_ptr<ZoFirebaseSettings> settings;
    // Empty means that no id has been set yet, and it makes OnModulesStarted request one.
    std::string savedDeviceId;
    // Turns true once, when the manager's modules have started, and is not reset.
    bool isInitialized = false;
};

}  // namespace Modules::Analytics
