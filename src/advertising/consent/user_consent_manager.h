#pragma once

#include "platform/ads/consent_sdk.h"

namespace Modules::Advertising {

class UserConsentLocalization;
class UserConsentSettings;

enum class InternetConnectionStatus { Unknown = 0, Connected = 1, NotConnected = 2 };

/// Finds out whether the internet really answers.
class NetworkStatusProvider {
public:
    TaskOf<InternetConnectionStatus> CheckConnection();

    InternetConnectionStatus ConnectionStatus = InternetConnectionStatus::Unknown;
};

/// Hands one result to a callback late in a frame, and then destroys its object.
class SettingsCMPMainThreadCallbackDispatcher : public Behaviour {
public:
    explicit SettingsCMPMainThreadCallbackDispatcher(Callback<bool> callback)
        : _wasShownSuccessfullyCallback(std::move(callback)) {}

    void Report(bool result);

private:
    void OnLateFrame() override;

    bool _readyToCallback = false;
    bool _callbackResult = false;
    Callback<bool> _wasShownSuccessfullyCallback;
};

/// Collects the player's consent: by the game's own popup, and then by the consent SDK's form (the CMP).
class UserConsentManager : public Object {
public:
    static constexpr std::array ManagerVersion{4, 2, 1};
    static constexpr const char* GDPRSettingsFileName = "UserConsentSettings";
    static constexpr const char* GDPRLocalizationFileName = "UserConsentLocalization";
    static constexpr const char* PlayerPrefsConsentKey = "cons";
    static constexpr const char* PlayerPrefsCmpWasKey = "cmpwas";

    static Ref<UserConsentManager> Instance() { return &Slot<UserConsentManager>(); }
    UserConsentManager();

    /// The start-up flow. It waits for the player for as long as that takes.
    void HandleGdpr(Callback<> onConfirmed);
    /// False until `HandleGdpr` has run.
    bool HasUserConsent() const { return _hasUserConsent; }
    void SetConsent() { StoreConsent(true); }
    void RemoveGDPRConsent() { StoreConsent(false); }

    // These two show the popup for reading, and leave the stored answer as it is.
    void ShowGdprFromSettings(Callback<> callback = nullptr) { ShowGdprScreen(std::move(callback), true); }
    void ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);
    /// The callback hears nothing when the CMP is switched off or not required.
    void ShowCMPFromSettings(Callback<bool> wasShownSuccessfullyCallback = nullptr);
    bool NeedShowCMPButton() const;

    bool IsCMPEnabled() const;
    bool NeedShowCmp() const;
    TaskOf<bool> HasInternet();
    TaskOf<bool> IsCMPEnabledAndHasInternet();

private:
    Task RunStartupFlow(Callback<> onConfirmed);
    Task CMP();
    Task ShowPrivacyOptions(Ref<SettingsCMPMainThreadCallbackDispatcher> dispatcher);
    void ShowGdprScreen(Callback<> onConfirmed, bool ignoreConsent);
    void StoreConsent(bool isGiven);
    /// Logs and remembers an error.
    bool Succeeded(const Platform::ConsentSdk::Outcome& error);

    NetworkStatusProvider _networkStatusProvider;
    bool _hasUserConsent = false;
    bool _noAnsweredBefore = false;
    bool _cmpWas = false;
    bool _cmpHadError = false;
    std::shared_ptr<UserConsentSettings> _userConsentSettings;
    std::shared_ptr<UserConsentLocalization> _userConsentLocalization;
};

}  // namespace Modules::Advertising
