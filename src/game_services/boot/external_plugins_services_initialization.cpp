/*
 * Registers the settings for analytics and advertising, queues the framework's services, and runs
 * the queue with one callback for completion and one for errors. The settings are registered
 * before the queue is applied, so that they are in place when the queued services start. A single
 * table of interstitial placements feeds both the placement models and the availability switches,
 * which keeps the two in step. Errors are logged, and the more serious ones can also bring up a
 * native dialog.
 */
#include "game_services/boot/external_plugins_services_initialization.h"

#include "advertising/game/advertising_data.h"
#include "advertising/game/advertising_manager_varnok.h"
#include "advertising/manager/necessary_info.h"
#include "advertising/mediation/max_advertising_service_implementor.h"
#include "advertising/mediation/max_privacy_manager.h"
#include "advertising/mediation/sdk_starters.h"
#include "advertising/simulated/advertising_editor_settings.h"
#include "advertising/simulated/editor_advertising_service_implementor.h"
#include "analytics/pipeline/analytics_manager.h"
#include "analytics/pipeline/analytics_processor.h"
#include "analytics/providers/apps_flyer_analytics_service_implementor.h"
#include "analytics/providers/firebase_analytics_service_implementor.h"
#include "analytics/providers/provider_settings.h"
#include "builder/service/builder_service.h"
#include "engine/render/camera.h"
#include "engine/ui/localization/localization.h"
#include "framework/persistence/data_state_service.h"
#include "framework/scheduler/scheduler.h"
#include "framework/services/advertising_identifier_service.h"
#include "framework/services/statistics_manager.h"
#include "framework/services/system_popup_service.h"
#include "framework/startup/initialization_queue.h"
#include "game_services/data/data_hub.h"
#include "game_services/localization/localization_manager.h"
#include "game_services/notifications/notification_manager.h"
#include "game_services/services_hub.h"
#include "game_services/sound/sound_manager.h"
#include "platform/native/system_popup.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/rewards_pool.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ads/ui_ads_controller.h"

namespace Kestro::Services {

namespace Ads = Modules::Advertising;
namespace Analytics = Modules::Analytics;

namespace {

/// One of the game's own interstitial placements, and the flag that switches it.
struct GatedPlacement {
    const char* placement;
    // Ties a placement to its switch: the placement model lists this name, and an availability
    // parameter is created under the same one.
    const char* parameter;
    // A pointer to a member, not a value, so that the flag can be read from the live data at each
    // check.
    bool Ads::AdvertisingData::*flag;
};

using Placement = Ads::CustomAdPlacementType;
using Parameter = Ads::CustomAdParametersType;
using Flags = Ads::AdvertisingData;

// Each row pairs one placement with one switch. A new placement needs a row here and a flag in
// AdvertisingData, and both Create methods then pick it up. A row with the wrong flag would let,
// say, the AfterFail interstitial follow the setting for BeforeFail.
constexpr GatedPlacement gatedPlacements[] = {
    {Placement::BeforeFail, Parameter::BeforeFailInterstitialAvailable, &Flags::isNeedShowInterstitialBeforeFail},
    {Placement::AfterFail, Parameter::AfterFailInterstitialAvailable, &Flags::isNeedShowInterstitialAfterFail},
    {Placement::ToMenu, Parameter::ToMenuInterstitialAvailable, &Flags::isNeedShowInterstitialToMenu},
    {Placement::BeforeSegment, Parameter::BeforeSegmentInterstitialAvailable,
     &Flags::isNeedShowInterstitialBeforeSegment},
    {Placement::AfterSegment, Parameter::AfterSegmentInterstitialAvailable, &Flags::isNeedShowInterstitialAfterSegment},
};

/// The phone's own dialog, since the popup service may be among those that have not started.
void ShowStartFailure() {
    Platform::SystemPopup popup;
    // A text that is not found becomes an empty string, so the dialog is shown even then.
    popup.title = Texts().Find("start_failed_title").value_or("");
    popup.message = Texts().Find("start_failed_message").value_or("");
    popup.Show();
}

}  // namespace

void ExternalPluginsServicesInitialization::Initialize(Callback<> onComplete) {
    Ads::AmazonServiceImplementor().Initialize();
    Ads::GadsmeServiceImplementor().Initialize(Camera::Main());
    RegisterAnalyticsSettings();
    RegisterAdvertisingSettings();
    General::Services::CreateServiceSingleton<General::INotificationManager, NotificationManager>();

    // The queue is filled before Apply; both calls reach the same InitializationQueue instance.
    FillQueue();
    General::InitializationQueue::Instance()
        .SetOnComplete(std::move(onComplete))
        .SetOnError({this, &ExternalPluginsServicesInitialization::InitializationQueue_OnError})
        .Apply();
    // The builder is not queued with the others; it only gets its template here.
    Modules::UiKit::Builder::BuilderService::SetTemplate(builderServiceTemplate);
}

void ExternalPluginsServicesInitialization::RegisterAnalyticsSettings() {
    const auto settings = std::make_shared<Analytics::AnalyticsManagerSettings>();
    settings->SetServices(
        {std::make_shared<Analytics::AppsFlyerAnalyticsServiceImplementor>(Analytics::ZoAppsFlyerSettings::Instance()),
         std::make_shared<Analytics::FirebaseAnalyticsServiceImplementor>(Analytics::ZoFirebaseSettings::Instance())});
    General::Services::CreateServiceSingleton<General::IAnalyticsManagerSettings>(settings);
}

void ExternalPluginsServicesInitialization::RegisterAdvertisingSettings() {
    // The gates created below keep this shared object and read its flags, so a flag changed in it
    // later takes effect without registering anything again.
    const auto advertisingData = DataHub::Instance()->AdvertisingData<Ads::AdvertisingData>();
    const auto settings = std::make_shared<Ads::AdvertisingManagerSettings>();
    // The simulated service and the MAX one are both handed over; no choice between them is made
    // here.
    settings->AdServices = {
        std::make_shared<Ads::EditorAdvertisingServiceImplementor>(Ads::AdvertisingEditorSettings::Instance()),
        std::make_shared<Ads::MaxAdvertisingServiceImplementor>()};
    settings->AdvertisingInfo =
        std::make_shared<Ads::AdvertisingNecessaryInfoImpl>(ServicesHub::Instance()->PlayerDataService());
    settings->AbTestData = {advertisingData, DataHub::Instance()->RewardedVideoData()};
    settings->AdAvailabilityParameters = CreateAvailabilityParameters(advertisingData);
    settings->AdvertisingPlacements = CreateCustomAdvertisingPlacements();
    // Published only after the fields above are filled in, so that no reader meets a half-filled
    // object.
    General::Services::CreateServiceSingleton<General::IAdvertisingManagerSettings>(settings);
}

// Services join the queue in the order of these calls: the privacy manager stands ahead of
// analytics and advertising. Check what a service depends on before moving it. Those that need a
// scene object or an asset get the one authored on this component; the rest are added by type
// alone.
void ExternalPluginsServicesInitialization::FillQueue() const {
    General::InitializationQueue::Instance()
        .AddService<General::AdvertisingIdentifierService>()
        .AddService<General::SystemPopupService>()
        .AddService<Ads::MaxPrivacyManager>(privacyManagerTemplate)
        .AddService<Analytics::AnalyticsManager>()
        .AddService<Ads::AdvertisingManagerVarnok>()
        .AddService<Modules::UiKit::UiAdsController>()
        .AddService<General::StatisticsManager>()
        .AddService<Ads::MaxDebuggerService>()
        .AddService<Modules::UiKit::UiManager>(uiManagerTemplate)
        .AddService<General::Scheduler>(schedulerTemplate)
        .AddService<SoundManager>(soundManagerTemplate)
        .AddService<Gui::CustomContentDatabase>(contentDatabaseTemplate)
        .AddService<Gui::RewardsPool>(rewardsPoolTemplate)
        .AddService<Analytics::AnalyticsProcessor>()
        .AddService<General::DataStateService>()
        .AddService<General::RemoteAvailabilityService>()
        .AddService<LocalizationManager>();
}

std::vector<General::AdAvailabilityParameter> ExternalPluginsServicesInitialization::CreateAvailabilityParameters(
    const std::shared_ptr<Ads::AdvertisingData>& advertisingData) {
    std::vector<General::AdAvailabilityParameter> parameters;
    for (const GatedPlacement& gate : gatedPlacements) {
        // The shared data and the flag pointer are captured by value, so the check can outlive
        // this loop and keeps the data alive. It ignores its string argument. If
        // isNeedShowInterstitialToMenu goes from true to false, the next check of
        // ToMenuInterstitialAvailable gives false.
        const auto isOn = [advertisingData, flag = gate.flag](const std::string&) { return (*advertisingData).*flag; };
        parameters.emplace_back(General::AdModule::Interstitial, gate.parameter,
                                General::PlacementCheck(advertisingData, isOn));
    }
    return parameters;
}

// Builds one interstitial model for each table row, in table order. Each lists just its own row's
// parameter, so AfterSegment hangs on AfterSegmentInterstitialAvailable and on no other gate.
std::vector<General::AdPlacementModel> ExternalPluginsServicesInitialization::CreateCustomAdvertisingPlacements() {
    std::vector<General::AdPlacementModel> placements;
    for (const GatedPlacement& gate : gatedPlacements) {
        placements.push_back({General::AdModule::Interstitial,
                              gate.placement,
                              General::AdPlacementType::DefaultPlacement,
                              {gate.parameter},
                              nullptr});
    }
    return placements;
}

// The dialog is kept for statuses other than Warning, from services without a popup of their own.
// A Warning from the scheduler only reaches the log, while another status from it also shows the
// dialog.
void ExternalPluginsServicesInitialization::InitializationQueue_OnError(Ref<Object> service,
                                                                        General::InitializationStatus status) {
    // The null test keeps typeid from being applied through a null pointer; the log line then ends
    // without a name.
    General::CustomDebug::Log("[InitializationQueue] error: " + (service ? TypeName(typeid(*service.Get())) : ""));
    // Singles out RemoteAvailabilityService, so that the player does not get two dialogs for one
    // failure.
    const bool hasOwnPopup = bool(service.As<General::RemoteAvailabilityService>());
    if (status != General::InitializationStatus::Warning && !hasOwnPopup) ShowStartFailure();
}

}  // namespace Kestro::Services
