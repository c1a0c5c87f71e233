/*
 * Chooses the modules and starts them. The constructor fills the table with defaults, Initialize
 * may swap the analytics module, and StartModules then runs the table group by group and raises
 * the ready event. Consent has to be recorded before Initialize, which otherwise starts nothing
 * and requests that the app quit.
 */
#include "analytics/providers/firebase_manager.h"

#include "analytics/providers/firebase_implementations.h"

namespace Modules::Analytics {

FirebaseManager::FirebaseManager() {
    Use<IFirebaseAnalytics, FirebaseAnalyticsImplementation>();
    Use<IFirebaseAuthentication, FirebaseAuthenticationDummy>();
    Use<IFirebaseCrashlytics, FirebaseCrashlyticsImplementation>();
    Use<IFirebaseDatabase, FirebaseDatabaseDummy>();
    Use<IFirebaseInitialization, FirebaseInitializationImplementation>();
    Use<IFirebaseRemoteConfig, FirebaseRemoteConfigDummy>();
    Use<IFirebaseInstallations, FirebaseInstallationsDummy>();
}

void FirebaseManager::SetUserConsent(bool isConsentAvailable) {
    GetModule<IFirebaseAnalytics>()->SetUserConsent(isConsentAvailable);
    // Records that an answer was given, not what it was: a refusal also allows the start.
    Slot<FirebaseManager>().isConsentSpecified = true;
}

void FirebaseManager::Initialize(std::shared_ptr<ZoFirebaseSettings> settings) {
    FirebaseManager& manager = Slot<FirebaseManager>();
    if (!manager.isConsentSpecified) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        return Runtime::Current().RequestQuit();
    }
    // Missing settings count as a wish to send no game events. The swap comes before StartModules,
    // so the replacement is the one that is started. The consent given earlier has already reached
    // the SDK through the replaced module.
    if (!settings || !settings->ShouldSendGameAnalytics()) manager.Use<IFirebaseAnalytics, FirebaseAnalyticsAttribution>();
    RunTask(&manager, manager.StartModules(std::move(settings)));
}

Task FirebaseManager::StartModules(std::shared_ptr<ZoFirebaseSettings> settings) {
    // Descending keys put the dependency check, with priority 100, in a group ahead of the modules
    // with priority 0.
    std::map<int, std::vector<std::shared_ptr<IFirebaseModule>>, std::greater<>> groups;
    for (const auto& module : FirebaseModules.Values()) groups[module->InitializationPriority()].push_back(module);
    for (const auto& group : groups) {
        std::vector<Task> starts;
        // The whole group is started before any of it is awaited, so its modules must not rely on
        // each other's start.
        for (const auto& module : group.second) starts.push_back(module->Initialize(settings));
        co_await WhenAll(std::move(starts));
    }
    onInitialize.Raise();
}

}  // namespace Modules::Analytics
