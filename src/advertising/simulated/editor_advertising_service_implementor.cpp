/*
 * Implements an ad service whose modules load by waiting and show their ads on the shared canvas.
 * The service creates one module for each enabled kind; Initialize starts their first loads, and a
 * finished load makes a module available. Showing an ad passes the canvas a callback that ends the
 * availability, and the canvas's hide event makes the module report the hide and start its next
 * load. The cycle of load, show, hide and reload lives in one template, and the three module
 * classes add just their settings and show calls.
 */
#include "advertising/simulated/editor_advertising_service_implementor.h"

#include "advertising/simulated/advertising_editor_canvas.h"
#include "framework/scheduler/scheduler.h"

namespace Modules::Advertising {
namespace {

using TextRef = const std::string&;

/// The loading and closing that all three modules share.
template <class Base>
class SimulatedModule : public Base, public IAdsInitializer {
public:
    SimulatedModule(Ref<IAdvertisingService> service, const AdvertisingEditorSettings& settings)
        : Base(std::move(service)), advertisingEditorSettings(settings) {
        // Subscribing here touches only the shared event, so no canvas is created until the first
        // show or hide.
        AdvertisingEditorCanvas::OnEditorAdHide().Add(this, &SimulatedModule::OnEditorAdHide);
        // Only full-screen bases get this ad data; the constexpr test drops the assignment when
        // the template is built on the banner base.
        if constexpr (std::derived_from<Base, FullScreenModuleImplementor>) {
            this->AdDataDictionary = {{"network", "editor"}, {"creo_id", "-1"}, {"revenue", 0.0}};
        }
    }

    void Initialize() override { LoadAfter(ModuleSettings().firstLoadDelay); }

    void Invoke_OnAdRespond(int delay, AdActionResultType result, TextRef error, TextRef adIdentifier) override {
        // Set before the base call, so that code reached through it already finds the ad
        // available. A failed response leaves the flag as it was.
        if (result == AdActionResultType::Success) isAvailable = true;
        Base::Invoke_OnAdRespond(delay, result, error, adIdentifier);
    }

    void Invoke_OnAdShow(AdActionResultType result, int delay, TextRef error, TextRef adIdentifier,
                         const AdData& data) override {
        // Cleared first for the same reason. A failed show keeps the loaded ad available.
        if (result == AdActionResultType::Success) isAvailable = false;
        Base::Invoke_OnAdShow(result, delay, error, adIdentifier, data);
    }

protected:
    virtual const AdModuleSettings& ModuleSettings() const = 0;

    // The canvas calls this through the scheduler, so availability ends when that report arrives,
    // not inside the show call.
    AdvertisingEditorCanvas::ShowCallback ShowReport() { return {this, &SimulatedModule::Invoke_OnAdShow}; }
    void ReportStart(TextRef placement) { this->Invoke_OnAdStarted(AdActionResultType::Success, 0, "", placement, {}); }

    // Refers to the asset that the service holds by shared pointer. The service declares that
    // pointer before its modules, so the modules are destroyed first and the reference stays
    // valid.
    const AdvertisingEditorSettings& advertisingEditorSettings;
    bool isAvailable = false;

private:
    void LoadAfter(int seconds) {
        const Ref<General::IScheduler> scheduler = General::Scheduler::Instance();
        // The wait is also handed on as the response's delay, so a first load with the default
        // settings waits 1 second and reports 1.
        const auto answer = [=, this] { Invoke_OnAdRespond(seconds, AdActionResultType::Success, "", ""); };
        scheduler->CallMethodWithDelay(scheduler.As<Object>(), {this, answer}, seconds);
    }

    void OnEditorAdHide(AdModule module, AdActionResultType result) {
        // All modules listen to the same event, so each must pass over the others' ads; otherwise
        // closing a banner would also reload the interstitial.
        if (module != this->GetAdModule()) return;
        this->Invoke_OnAdHide(result, "", AdvertisingEditorCanvas::adIdentifier, {});
        // With the default reload delay of 2, the module becomes available again 2 seconds after
        // the hide is reported.
        LoadAfter(ModuleSettings().reloadDelay);
    }
};

class AdvertisingEditorBannerModuleImplementor : public SimulatedModule<BannerModuleImplementor> {
public:
    using SimulatedModule::SimulatedModule;

    bool IsBannerAvailable() const override { return isAvailable; }

    void ShowBanner(TextRef placement) override {
        AdvertisingEditorCanvas::Instance()->ShowBanner(placement, ModuleSettings(), ShowReport());
        ReportStart(placement);
    }

    void HideBanner() override {
        // Reports nothing itself: the hide event comes back to OnEditorAdHide, which reports the
        // hide and starts the reload, just as when a hot key closes the banner.
        AdvertisingEditorCanvas::Instance()->HideAdView(AdModule::Banner, AdActionResultType::Success);
    }

private:
    // Narrows the return type of the base method, because the canvas needs the banner's own record
    // for its layout.
    const CustomBannerSettings& ModuleSettings() const override {
        return advertisingEditorSettings.EditorBannerSettings();
    }
};

class AdvertisingEditorInterstitialModuleImplementor : public SimulatedModule<InterstitialModuleImplementor> {
public:
    using SimulatedModule::SimulatedModule;

    bool IsInterstitialAvailable() const override { return isAvailable; }

    void ShowInterstitial(TextRef placement) override {
        AdvertisingEditorCanvas::Instance()->ShowInterstitial(
            placement, advertisingEditorSettings.EditorVideoSettings(), ModuleSettings(), ShowReport());
        ReportStart(placement);
    }

private:
    const AdModuleSettings& ModuleSettings() const override {
        return advertisingEditorSettings.EditorInterstitialModuleSettings();
    }
};

class AdvertisingEditorRewardedVideoModuleImplementor : public SimulatedModule<RewardedVideoModuleImplementor> {
public:
    using SimulatedModule::SimulatedModule;

    bool IsVideoAvailable() const override { return isAvailable; }

    void ShowVideo(TextRef placement) override {
        AdvertisingEditorCanvas::Instance()->ShowRewardedVideo(
            placement, advertisingEditorSettings.EditorVideoSettings(), ModuleSettings(), ShowReport());
        ReportStart(placement);
    }

private:
    const AdModuleSettings& ModuleSettings() const override {
        return advertisingEditorSettings.EditorRewardedVideoModuleSettings();
    }
};

}  // namespace

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(
    std::shared_ptr<AdvertisingEditorSettings> settings)
    : advertisingEditorSettings(std::move(settings)) {
    // SupportedModules yields only the three kinds that CreateModule knows, so its default branch
    // is not reached from here.
    for (AdModule module : advertisingEditorSettings->SupportedModules()) modules.push_back(CreateModule(module));
}

std::unique_ptr<EventAdsImplementor> EditorAdvertisingServiceImplementor::CreateModule(AdModule module) {
    const AdvertisingEditorSettings& settings = *advertisingEditorSettings;
    switch (module) {
        case AdModule::Banner:
            return std::make_unique<AdvertisingEditorBannerModuleImplementor>(this, settings);
        case AdModule::Interstitial:
            return std::make_unique<AdvertisingEditorInterstitialModuleImplementor>(this, settings);
        case AdModule::RewardedVideo:
            return std::make_unique<AdvertisingEditorRewardedVideoModuleImplementor>(this, settings);
        default:
            throw NotSupportedError(fmt::format("Module {0} not implemented in MoPub", EnumName(module)));
    }
}

std::vector<Ref<General::IEventAds>> EditorAdvertisingServiceImplementor::SupportedAdsModules() {
    // The list only refers to the modules; the service goes on owning them, so the entries must
    // not be used after it is gone.
    std::vector<Ref<General::IEventAds>> list;
    for (const auto& module : modules) list.emplace_back(module.get());
    return list;
}

void EditorAdvertisingServiceImplementor::Initialize() {
    // Listeners hear that the service is ready before any module starts its first load.
    OnServiceInitialized.Raise(this, InitializationStatus::Success);
    // The modules are stored under a base type without Initialize, hence the cast across to
    // IAdsInitializer. A module class that does not implement it would throw std::bad_cast here.
    for (const auto& module : modules) dynamic_cast<IAdsInitializer&>(*module).Initialize();
}

}  // namespace Modules::Advertising
