/*
 * Runs the consent flow at start-up and reopens its screens from the settings. The constructor
 * loads the settings and texts and reads the stored answer; HandleGdpr then shows the popup if no
 * consent is stored, awaits the CMP step and calls back. Answers go through StoreConsent, which
 * keeps the saved value and the live flag in step. The CMP step leaves a saved mark and an error
 * flag, from which NeedShowCMPButton decides whether the settings offer the SDK's form again.
 */
#include "advertising/consent/user_consent_manager.h"

#include "advertising/consent/consent_log.h"
#include "advertising/consent/gdpr_window_controller.h"
#include "advertising/consent/user_consent_localization.h"
#include "advertising/consent/user_consent_settings.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/startup/services_initializer.h"

namespace Modules::Advertising {
namespace {

using General::CustomPlayerPrefs;
using Platform::ConsentSdk;
using Platform::ConsentStatus;

constexpr const char* probeAddress = "https://www.example.com";
constexpr float probeTimeout = 5;  // Seconds.

// Obtained counts as well, since a player who has already answered may want to change the answer.
// Unknown does not count here, though NeedShowCmp takes it as a reason to ask the SDK.
bool DoesCmpApply() {
    const ConsentStatus status = ConsentSdk::Get().Status();
    return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
}

}  // namespace

// Every call sends a new request and keeps the caller waiting until an answer or the timeout;
// ConnectionStatus holds the latest result.
TaskOf<InternetConnectionStatus> NetworkStatusProvider::CheckConnection() {
    const bool hasAnswered = co_await Platform::SendHeadRequest(probeAddress, probeTimeout);
    ConnectionStatus = hasAnswered ? InternetConnectionStatus::Connected : InternetConnectionStatus::NotConnected;
    co_return ConnectionStatus;
}

// Only stores the result, and OnLateFrame delivers it. A second report before then replaces the
// first.
void SettingsCMPMainThreadCallbackDispatcher::Report(bool result) {
    _callbackResult = result;
    _readyToCallback = true;
}

void SettingsCMPMainThreadCallbackDispatcher::OnLateFrame() {
    // Clearing the flag as it is read keeps a later frame from delivering the same result twice.
    if (!std::exchange(_readyToCallback, false)) return;
    Destroy(GetObject());
    _wasShownSuccessfullyCallback(_callbackResult);
}

UserConsentManager::UserConsentManager() {
    Log::Info(ConsentMessage("CMP flow is enabled in settings."));
    _userConsentSettings = Assets().Load<UserConsentSettings>(GDPRSettingsFileName);
    if (!_userConsentSettings) throw Error(ConsentMessage("Can't find User Consent Settings under Resources folder!"));
    // Needs the settings loaded above, and must come before the mark is read below: with the CMP
    // switched off or its day not yet come, an old mark would still bring up the settings button.
    if (!IsCMPEnabled()) CustomPlayerPrefs::DeleteKey(PlayerPrefsCmpWasKey);
    _userConsentLocalization = Assets().Load<UserConsentLocalization>(GDPRLocalizationFileName);
    if (!_userConsentLocalization) throw ContentError(std::string(GDPRLocalizationFileName) + " is missing");
    _userConsentLocalization->ChooseDeviceLanguage();

    // Only a stored consent counts as an answer: without one analytics stops the game, so a damaged or refused answer
    // is asked again.
    _noAnsweredBefore = CustomPlayerPrefs::GetInt(PlayerPrefsConsentKey) <= 0;
    // Read once per launch. A mark that CMP() saves later does not change this field, so for the
    // rest of that session the button depends on the SDK's status.
    _cmpWas = CustomPlayerPrefs::HasKey(PlayerPrefsCmpWasKey);
    Log::Info(ConsentMessage(fmt::format("{0}.{1} version initialized!\nGDPR answer was received: {2}.",
                                         ManagerVersion[0], ManagerVersion[1], _noAnsweredBefore ? "False" : "True")));
    ConsentSdk::Get().UseMainThreadCallbacks();
    Slot<General::UserConsentSource>().HasUserConsent = {this, &UserConsentManager::HasUserConsent};
}

void UserConsentManager::HandleGdpr(Callback<> onConfirmed) {
    RunTask(this, RunStartupFlow(std::move(onConfirmed)));
}

Task UserConsentManager::RunStartupFlow(Callback<> onConfirmed) {
    _hasUserConsent = CustomPlayerPrefs::GetInt(PlayerPrefsConsentKey) > 0;
    if (_noAnsweredBefore) {
        const TaskSource<> accepted;
        ShowGdprScreen({this, [accepted] { accepted.SetResult(); }}, false);
        // The flow rests here until the popup's listener completes the task.
        co_await accepted.GetTask();
    }
    // Being offline, having no need of the CMP and an SDK error all just end this step, so none of
    // them keeps onConfirmed from being called.
    co_await CMP();
    onConfirmed();
}

Task UserConsentManager::CMP() {
    // Checked before the connection, so that no request is sent when the form is not needed.
    if (!NeedShowCmp()) co_return;
    const bool isOnline = co_await HasInternet();
    if (!isOnline) co_return;

    _cmpHadError = false;
    const ConsentSdk::Outcome updateError =
        co_await ConsentSdk::Get().Update(_userConsentSettings->IsUnderAgeOfConsent());
    // The form is tried only after a successful update. The outer Succeeded is called just to log
    // and remember the form's error.
    if (Succeeded(updateError)) Succeeded(co_await ConsentSdk::Get().LoadAndShowConsentFormIfRequired());
    // The status is read after the update, which can change it. The mark is saved even when the
    // form failed, as long as the CMP applies to this player.
    if (DoesCmpApply()) CustomPlayerPrefs::SetInt(PlayerPrefsCmpWasKey, 1, true);
}

// An empty outcome means success. Only CMP() resets _cmpHadError, so an error from the settings
// form also counts against the button until then.
bool UserConsentManager::Succeeded(const ConsentSdk::Outcome& error) {
    if (!error) return true;
    Log::Error(ConsentMessage(fmt::format("CMP flow error! Code {0}. Message: {1}", error->code, error->message)));
    _cmpHadError = true;
    return false;
}

void UserConsentManager::ShowGdprScreen(Callback<> onConfirmed, bool ignoreConsent) {
    const Ref<SceneObject> popup = Instantiate(_userConsentSettings->PopupTemplate());
    // Captures by value because it runs on a later click, when this method's locals are gone. With
    // ignoreConsent set it only closes the popup.
    const auto accept = [=, this] {
        if (!ignoreConsent) SetConsent();
        Destroy(popup);
    };
    const UserConsentSettings& settings = *_userConsentSettings;
    const UserConsentLocalization& texts = *_userConsentLocalization;
    const Ref<GDPRWindowController> view = popup->GetComponent<GDPRWindowController>();
    view->Initialize({this, accept}, {.headerText = texts.GetGDPRHeaderLocalized(),
                                      .mainText = texts.GetGDPRDescriptionLocalized(settings.CompanyName()),
                                      .termsButton = texts.GetGDPRTermsButtonTextLocalized(),
                                      .privacyButton = texts.GetGDPRPrivacyButtonTextLocalized(),
                                      .linkTerms = settings.TermsLink(),
                                      .linkPrivacy = settings.PrivacyLink(),
                                      .accept = texts.GetAcceptText(),
                                      .isHindi = texts.GetIsHindi(),
                                      .goesOverflow = texts.IsOverflowRequired(),
                                      .isThai = texts.GetIsThai(),
                                      .companyName = settings.CompanyName(),
                                      .companyLogo = settings.CompanyLogo(),
                                      .secondLogo = settings.SecondLogo()});
    view->AddOnClickListener(std::move(onConfirmed));
}

// The language stays set for later popups. There is no step back to English here: a language
// without an entry makes GetLocalization throw.
void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& languageIso) {
    _userConsentLocalization->SetLanguage(languageIso);
    ShowGdprScreen(nullptr, true);
}

void UserConsentManager::StoreConsent(bool isGiven) {
    // A refusal is saved as -1, but the start-up flow asks again for anything not above 0.
    CustomPlayerPrefs::SetInt(PlayerPrefsConsentKey, isGiven ? 1 : -1, true);
    _hasUserConsent = isGiven;
}

void UserConsentManager::ShowCMPFromSettings(Callback<bool> wasShownSuccessfullyCallback) {
    if (!IsCMPEnabled()) return;
    const Ref<SceneObject> object = SceneObject::Create("CmpSettingsMainThreadDispatcher");
    RunTask(this, ShowPrivacyOptions(
                      object->AddComponent<SettingsCMPMainThreadCallbackDispatcher>(wasShownSuccessfullyCallback)));
}

Task UserConsentManager::ShowPrivacyOptions(Ref<SettingsCMPMainThreadCallbackDispatcher> dispatcher) {
    const bool isOnline = co_await HasInternet();
    if (!isOnline) {
        dispatcher->Report(false);
    } else if (ConsentSdk::Get().Status() == ConsentStatus::NotRequired) {
        Log::Info(ConsentMessage("Settings: CMP does not required!"));
        // No report will come on this path, so the dispatcher's object has to be removed here or
        // it would stay in the scene.
        Destroy(dispatcher->GetObject());
    } else {
        const ConsentSdk::Outcome error = co_await ConsentSdk::Get().ShowPrivacyOptionsForm();
        dispatcher->Report(Succeeded(error));
    }
}

// A mark from an earlier launch is enough by itself, even after an error in this session.
bool UserConsentManager::NeedShowCMPButton() const {
    return _cmpWas || (IsCMPEnabled() && !_cmpHadError && DoesCmpApply());
}

bool UserConsentManager::IsCMPEnabled() const {
    const bool ignoresDate = _userConsentSettings->IgnoreCmpDate();
    if (ignoresDate) Log::Info(ConsentMessage("Settings: CMP date is ignored!"));
    // The switch must be on even when the date is ignored. The day itself counts, and the default
    // date, 1 January of year 1, has always passed.
    return _userConsentSettings->CmpEnabled() && (ignoresDate || DateTime::Now() >= _userConsentSettings->CMPDate());
}

bool UserConsentManager::NeedShowCmp() const {
    if (!IsCMPEnabled()) return false;
    const ConsentStatus status = ConsentSdk::Get().Status();
    Log::Info(ConsentMessage("CMP consent status = " + EnumName(status)));
    // Unknown is included because the SDK may not know the status until CMP() has asked for an
    // update.
    return status == ConsentStatus::Required || status == ConsentStatus::Unknown;
}

TaskOf<bool> UserConsentManager::HasInternet() {
    const InternetConnectionStatus status = co_await _networkStatusProvider.CheckConnection();
    co_return status == InternetConnectionStatus::Connected;
}

TaskOf<bool> UserConsentManager::IsCMPEnabledAndHasInternet() {
    if (!IsCMPEnabled()) co_return false;
    co_return co_await HasInternet();
}

}  // namespace Modules::Advertising
