/*
 * Delays its part of the start-up until the consent is settled and the mediation SDK runs, then
 * tells the consent to the receivers that the settings name. `Start` asks for consent, waits frame
 * by frame for `OnConsentConfirmed` and starts the SDK; success goes through `OnMediationStarted`
 * to `onComplete`, failure to `onError`.
 */
#include "advertising/mediation/max_privacy_manager.h"

#include "advertising/consent/user_consent_manager.h"
#include "advertising/mediation/mediation_settings.h"
#include "advertising/mediation/sdk_starters.h"
#include "engine/ui/input/input.h"
#include "framework/build/build_info.h"
#include "framework/scheduler/scheduler.h"
#include "platform/ads/in_game_ad_sdk.h"

namespace Modules::Advertising {
namespace {

// Time between telling the receivers and calling `onComplete`; a failed start reports without this
// wait.
constexpr float settleSeconds = 2;

}  // namespace

void MaxPrivacyManager::InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback onError) {
    Run(Start(std::move(onComplete), std::move(onError)));
}

Task MaxPrivacyManager::Start(Callback<> onComplete, ErrorCallback onError) {
    Platform::InGameAdSdk::Get().SetSandbox(false);
    // Cleared before the request: if the answer came within `HandleGdpr` itself, clearing
    // afterwards would erase it and the loop would not end.
    isConsentConfirmed = false;
    UserConsentManager::Instance()->HandleGdpr({this, &MaxPrivacyManager::OnConsentConfirmed});
    while (!isConsentConfirmed) co_await EndOfFrame();

    const auto onStarted = [=, this](bool hasStarted) {
        if (hasStarted) return OnMediationStarted(onComplete);
        Log::Error("Applovin init failed!");
        onError(this, InitializationStatus::Failed);
    };
    ZoMaxManager::Initialize(this, {this, onStarted});
}

void MaxPrivacyManager::OnConsentConfirmed() {
    isConsentConfirmed = true;
    Platform::InGameAdSdk::Get().SetGdprConsent(UserConsentManager::Instance()->HasUserConsent());
}

void MaxPrivacyManager::OnMediationStarted(const Callback<>& onComplete) {
    SetUserConsent(UserConsentManager::Instance()->HasUserConsent());
    const Ref<General::IScheduler> scheduler = General::Scheduler::Instance();
    scheduler->CallMethodWithDelay(scheduler.As<Object>(), onComplete, settleSeconds);
}

void MaxPrivacyManager::SetUserConsent(bool consent) {
    // Receivers are looked up at the moment of the call, so one has to be in the slot under
    // exactly the listed name by then.
    for (const std::string& name : ZoMaxSettings::Instance()->consentApiClassesNamesIncludingAssemblies) {
        Slot<ConsentReceivers>().byName.GetOr(name)(consent);
    }
}

void MaxDebuggerService::InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    // The condition covers the creation alone; completion is reported in either kind of build.
    if (General::BuildInfo::IsDebugBuild())
        SceneObject::Create("MaxDebuggerEnabler")->AddComponent<MaxDebuggerEnabler>();
    onComplete();
}

void MaxDebuggerEnabler::OnFrame() {
    if (Input::IsKeyHeld(KeyCode::M)) ZoMaxManager::ShowMediationDebugger();
}

}  // namespace Modules::Advertising
