/*
 * Starts the bidding, in-game and mediation SDKs and passes on the consent. The first two are set
 * up within a single call, but mediation finishes later: `ZoMaxManager::Initialize` checks the
 * settings, keeps the callback in its slot and starts the SDK, whose event leads over the main
 * thread to `ContinueInitialization`, which reports success.
 */
#include "advertising/mediation/sdk_starters.h"

#include "advertising/consent/user_consent_manager.h"
#include "advertising/mediation/mediation_settings.h"
#include "framework/build/build_info.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "platform/ads/bidding_sdk.h"
#include "platform/ads/in_game_ad_sdk.h"

namespace Modules::Advertising {

using General::BuildInfo;
using Platform::MediationSdk;

AmazonServiceImplementor::AmazonServiceImplementor() {
    if (!AmazonSettings::DoesInstanceExist())
        Log::Error("[AmazonServiceImplementor] Need AmazonSettings to init Amazon");
}

void AmazonServiceImplementor::Initialize() {
    const auto settings = AmazonSettings::Instance();
    Platform::BiddingSdk& sdk = Platform::BiddingSdk::Get();
    sdk.Initialize(settings->AppId);
    // Test mode and logging follow the build type together, so a build that is not a debug build
    // turns both off.
    sdk.SetTestMode(BuildInfo::IsDebugBuild());
    sdk.SetLogging(BuildInfo::IsDebugBuild());
    sdk.SetAdNetwork(Platform::BiddingSdk::AdNetwork::Mediation);

    // As errors, so that they are printed in every build.
    Log::Error("# Amazon BannerSlotId:" + settings->BannerSlotId);
    Log::Error("# Amazon RewardedVideoSlotId:" + settings->RewardedVideoSlotId);
    Log::Error("# Amazon InterstitialSlotId:" + settings->InterstitialSlotId);
}

void AmazonServiceImplementor::SetUserConsent(bool consent) {
    if (consent) General::CustomPlayerPrefs::SetInt("IABTCF_gdprApplies", 1, true);
}

void GadsmeServiceImplementor::Initialize(const Ref<Camera>& camera) {
    Platform::InGameAdSdk& sdk = Platform::InGameAdSdk::Get();
    sdk.SetSandbox(false);
    sdk.SetMainCamera(camera);
    sdk.Start();
}

void GadsmeServiceImplementor::OnGamePhaseChange(const Ref<Camera>& camera) {
    // Replaces the camera given at the start, without starting the SDK again.
    Platform::InGameAdSdk::Get().SetMainCamera(camera);
}

void ZoMaxManager::Initialize(Ref<MaxPrivacyManager> privacyManager, Callback<bool> onComplete) {
    // Both checks come before the slot and the SDK are touched, so a refusal leaves no callback
    // stored and no subscription behind. The caller hears false before this function returns.
    if (!ZoMaxSettings::DoesInstanceExist()) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] Need ZoMaxSettings asset to init Max");
        return onComplete(false);
    }
    const std::string& sdkKey = ZoMaxSettings::Instance()->SdkKey;
    if (sdkKey.empty()) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in ZoMaxSettings");
        return onComplete(false);
    }

    ZoMaxManager& self = Slot<ZoMaxManager>();
    // The callback and the subscription have to be in place before `sdk.Initialize()`, since the
    // event may come as soon as that call is made.
    self.OnCompleteCallback = std::move(onComplete);
    self.privacyManager = std::move(privacyManager);
    MediationSdk& sdk = MediationSdk::Get();
    sdk.Initialized.Add(&self, &ZoMaxManager::OnSdkInitialized);
    sdk.SetVerboseLogging(BuildInfo::IsDebugBuild());
    sdk.SetCreativeDebuggerEnabled(false);
    sdk.SetSdkKey(sdkKey);
    sdk.Initialize();
}

void ZoMaxManager::OnSdkInitialized() {
    // The event may arrive on another thread, so the rest is handed to the dispatcher. The consent
    // is read inside the lambda, which gives its value when the main thread gets there, not when
    // the event was raised.
    Kestro::Services::MainThreadDispatcher::InvokeOnMainThread(
        {this, [] { ContinueInitialization(UserConsentManager::Instance()->HasUserConsent()); }});
}

// Needs the callback that `Initialize` stored. The callback stays in the slot, so a further call
// would report true again.
void ZoMaxManager::ContinueInitialization(bool consent) {
    MediationSdk& sdk = MediationSdk::Get();
    // The privacy flags go in before the callback runs, so ads that are loaded in response to it
    // are requested with the consent already set.
    sdk.SetHasUserConsent(consent);
    sdk.SetIsAgeRestrictedUser(false);
    sdk.SetDoNotSell(false);
    AmazonServiceImplementor::SetUserConsent(consent);
    Slot<ZoMaxManager>().OnCompleteCallback(true);
}

void ZoMaxManager::ShowMediationDebugger() {
    MediationSdk::Get().ShowMediationDebugger();
}

}  // namespace Modules::Advertising
