/*
 * Builds the ad modules that the settings allow and starts their loading. The constructor fills
 * the optional members and lists a reference to each built module in `modules`; `Initialize` later
 * loads whichever exist and raises success without looking at how the loads turned out.
 */
#include "advertising/mediation/max_advertising_service_implementor.h"

#include "advertising/mediation/mediation_settings.h"

namespace Modules::Advertising {

MaxAdvertisingServiceImplementor::MaxAdvertisingServiceImplementor() {
    if (!ZoMaxSettings::DoesInstanceExist()) {
        Log::Error("[MaxAdvertisingServiceImplementor] Need ZoMaxSettings to init Max");
        return;
    }
    MaxUtils::Initialize();
    // The list entry refers to the object inside the optional, so emplacing that optional again
    // would destroy what the entry points at.
    const auto add = [this](auto& module, bool isEnabled, const std::string& adUnitId) {
        if (isEnabled && !adUnitId.empty()) modules.emplace_back(&module.emplace(this, adUnitId));
    };
    const auto settings = ZoMaxSettings::Instance();
    add(banner, settings->IsBannerEnabled, settings->BannerId);
    add(interstitial, settings->IsInterstitialEnabled, settings->InterstitialId);
    add(rewarded, settings->IsRewardedEnabled, settings->RewardedId);
}

void MaxAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    Platform::MediationSdk::Get().SetHasUserConsent(isConsentAvailable);
}

void MaxAdvertisingServiceImplementor::Initialize() {
    if (interstitial) interstitial->LoadInterstitial();
    if (rewarded) rewarded->LoadRewardedAd();
    if (banner) banner->LoadBanner();
    OnServiceInitialized.Raise(this, InitializationStatus::Success);
}

}  // namespace Modules::Advertising
