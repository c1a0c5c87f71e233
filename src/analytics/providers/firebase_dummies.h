/*
 * Answers each module contract without reaching any service. Calls that return nothing are mostly
 * swallowed, and queries give false, zero or empty text. Callbacks are run before the call
 * returns, so a caller is never left waiting but must cope with an answer that arrives inside its
 * own call.
 */
#pragma once

#include "analytics/providers/firebase_modules.h"

// Inert modules: the same contracts, with immediate negative or empty answers.
namespace Modules::Analytics {

class FirebaseAnalyticsDummy : public IFirebaseAnalytics {
public:
    void SetUserConsent(bool) override {}
    void LogEvent(Text, const BoxedMap&) override {}
    void SetUserProperty(Text, Text) override {}
    void SetScreenName(Text, Text) override {}
    void SetUserId(Text) override {}
};

class FirebaseAuthenticationDummy : public IFirebaseAuthentication {
public:
    bool IsLoggedIn() const override { return false; }
    void SignIn(Text, Callback<bool> callback) override { callback(false); }
};

class FirebaseCrashlyticsDummy : public IFirebaseCrashlytics {
public:
    void SetUserMetadata(Text, Text) override {}
    void SetUserId(Text) override {}
    // Throws the message on as an Error, so the caller meets an exception here and not a log
    // entry. The original exception's type is not kept.
    void LogException(const std::exception& exception) override { throw Error(exception.what()); }
};

class FirebaseDatabaseDummy : public IFirebaseDatabase {
public:
    void SetUserData(Text, Callback<bool> callback) override { callback(false); }
    void GetUserData(Callback<Text> callback) override { callback(""); }
};

// Inherits priority 0 and a start that has nothing to wait for.
class FirebaseInitializationDummy : public IFirebaseInitialization {};

class FirebaseRemoteConfigDummy : public IFirebaseRemoteConfig {
public:
    Task Initialize(std::shared_ptr<ZoFirebaseSettings>) override {
        // Listeners hear the negative result during the start of the modules, before the manager
        // announces that all are ready.
        OnRemoteConfigFetch.Raise(false);
        return {};
    }
    bool IsDataFetched() const override { return false; }
    float GetRemoteSettingsFloat(Text) override { return 0; }
    int GetRemoteSettingsInt(Text) override { return 0; }
    bool GetRemoteSettingsBool(Text) override { return false; }
    std::string GetRemoteSettingsString(Text) override { return ""; }
};

class FirebaseInstallationsDummy : public IFirebaseInstallations {
public:
    void FetchInstanceId(Callback<Text> callback) override { callback(""); }
};

}  // namespace Modules::Analytics
