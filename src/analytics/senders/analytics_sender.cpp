/*
 * Turns game, UI and advertising events into named analytics events. Init connects the handlers;
 * each then builds a small parameter map and passes it to the hub, mostly through Send. Steps that
 * matter at once are followed by a flush of the hub's buffer. Ad revenue goes its own way: it is
 * moved to the main thread, then sent to the hub and, if present, directly to the Firebase API.
 * The handlers rely on the services that Init fetches, so nothing is subscribed before those are
 * in place.
 */
#include "analytics/senders/analytics_sender.h"

#include "analytics/hub/firebase_api.h"
#include "analytics/registry/static_container.h"
#include "app_flow/level_screens/level_result_settings.h"
#include "framework/events/event_dispatcher.h"
#include "framework/services.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/analytics/device_facts.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_popup_manager.h"
#include "ui/screens/rate_us_popup.h"

namespace Modules::Analytics {

using Kestro::Services::ResultAction;

namespace {

// Gallery tab ids and the names they have in reports; OnGalleryTabChanged turns an id outside this
// table into "none".
const OrderedMap<std::string, std::string> GalleryTabs{
    {"AllConnectors", "connectors"}, {"AllPets", "pets"}, {"AllPlumbers", "skins"}};

// Only these screens are reported as opened windows. A new screen stays out of the open_window
// event until its id is added here.
constexpr std::string_view OpenWindowScreens[] = {"SingleChest",   "Skins",      "Shelter",      "ResultUnlock",
                                                  "ThreeItemShop", "PowerMeter", "PowerMeter3D", "Roulette",
                                                  "Builder",       "Gallery",    "ChestRoom"};

// Left out of both the show and the hide reports.
constexpr const char* CommonPopup = "Common";

std::string ResultActionText(ResultAction action) {
    switch (action) {
        case ResultAction::Close:
            return "close";
        case ResultAction::GetX2:
            return "get_x2";
        case ResultAction::SkipLevel:
            return "skip_level";
    }
    // Reached by an action that has no case above, so the event still carries a result.
    return "none";
}

}  // namespace

void AnalyticsSender::Init() {
    const Ref<Kestro::Services::ServicesHub> hub = Kestro::Services::ServicesHub::Instance();
    gameEvents = hub->GameEventService();
    dataService = hub->PlayerDataService();
    // Read once, so every technical step of this object reports the same first_start value.
    firstStart = dataService->IsFirstVisit();

    // The three ad events carry the same information, so each handler only adds its event name and
    // shares SendVideoAds.
    CommonEvents::OnVideoAdsAvailable().Add(
        this, [this](const ADSAnalyticsInfo& info) { SendVideoAds("video_ads_available", info); });
    CommonEvents::OnVideoAdsStarted().Add(this, [this](const ADSAnalyticsInfo& info) {
        Log::Info("Video ads statred");
        SendVideoAds("video_ads_started", info);
    });
    CommonEvents::OnVideoAdsWatch().Add(
        this, [this](const ADSAnalyticsInfo& info) { SendVideoAds("video_ads_watch", info); });

    // Takes the hub reference as it is now, whereas Send asks for it at each event. The analytics
    // hub should therefore be registered before Init runs.
    levelAnalytics = std::make_shared<LevelAnalyticsSender>(Analytics(), hub->LevelService(), dataService,
                                                            gameEvents->LevelEvents());
    levelAnalytics->SendSegmentFinishAfterLoading();
    levelAnalytics->SendLevelFinishAfterLoading();

    gameEvents->ResultEvents().OnResultExit.Add(this, &AnalyticsSender::OnResultExit);
    UiKit::RateUsPopup::OnRateUs().Add(this, &AnalyticsSender::OnRateUs);
    SubscribeToUi();
    gameEvents->GalleryEvents().TabChanged.Add(this, &AnalyticsSender::OnGalleryTabChanged);
    Kestro::Services::CurrencyEvents::MoneyChanged().Add(this, &AnalyticsSender::OnMoneyChanged);
    gameEvents->LobbyEvents().SkinSelected.Add(this, &AnalyticsSender::OnSkinSelected);
    gameEvents->RouletteEvents().OnSpin.Add(this, &AnalyticsSender::OnRouletteSpin);
    gameEvents->BuilderEvents().OnBuild.Add(this, &AnalyticsSender::OnBuild);
    gameEvents->TechnicalEvents().OnSend.Add(this, &AnalyticsSender::OnTechnicalStep);
    gameEvents->TechnicalEvents().TechnicalDataRequested.Add(this, [] { OnTechnicalDataRequested(); });
    gameEvents->SettingsEvents().OnSend.Add(this, &AnalyticsSender::OnSettings);
    gameEvents->ChestEvents().OnChestItemClaimed.Add(this, &AnalyticsSender::OnChestItemClaimed);
    SubscribeToAdRevenue();
    // Set last; OnDestroyed reads it to know that levelAnalytics exists.
    isInitialized = true;
}

void AnalyticsSender::OnDestroyed() {
    // Without Init there is no level sender, and the call would go through a null pointer.
    if (isInitialized) levelAnalytics->Dispose();
    BehaviourBase::OnDestroyed();
}

// Popups are followed when they show and when they hide, screens only when they show.
void AnalyticsSender::SubscribeToUi() {
    using namespace UiKit;
    using Arbel::Ioc::EventDispatcher;
    EventDispatcher::Subscribe<UiBaseItemShowStarted<PopupDefinition>>({this, &AnalyticsSender::OnPopupShowStarted});
    EventDispatcher::Subscribe<UiBaseItemHideStarted<PopupDefinition>>({this, &AnalyticsSender::OnPopupHideStarted});
    EventDispatcher::Subscribe<UiBaseItemShowStarted<ScreenDefinition>>({this, &AnalyticsSender::OnScreenShowStarted});
}

void AnalyticsSender::SubscribeToAdRevenue() {
    using Platform::AdFormat;
    // One handler serves all four formats; the format travels in the ad information itself.
    for (const AdFormat format :
         {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MediumRectangle}) {
        Platform::MediationSdk::Get().Callbacks(format).RevenuePaid.Add(this, &AnalyticsSender::OnAdRevenuePaid);
    }
}

// The map is taken by value because the hub writes the global parameters into it, which must not
// change a map the caller still uses. With flush set, the buffer is sent right after the event is
// handed over; otherwise sending is left to the hub.
void AnalyticsSender::Send(const std::string& eventName, BoxedMap data, bool flush) {
    const Ref<Ombrik::IAnalytics> analytics = Analytics();
    analytics->SendEvent(eventName, data);
    if (flush) analytics->SendBuffer();
}

void AnalyticsSender::OnTechnicalStep(const std::string& stepName) {
    // The flag goes out as the number 1 or 0, not as a boolean. Flushed, so a step is not left in
    // the buffer if the app ends soon after.
    Send("technical", {{"step_name", stepName}, {"first_start", std::int64_t{firstStart ? 1 : 0}}}, true);
}

// Static, since it uses no state of the sender; Init wraps it in a lambda to subscribe it under
// this object.
void AnalyticsSender::OnTechnicalDataRequested() {
    const Platform::DeviceFacts device = Platform::ReadDeviceFacts();
    // Size and refresh rate are joined into one text, in the form 1080 x 2400 @ 60Hz. The map is a
    // named variable because the hub needs one it can add to.
    BoxedMap data{{"ram", device.ramMegabytes},
                  {"gpu_name", device.gpuName},
                  {"cpu_name", device.cpuName},
                  {"cpu_cores", device.cpuCores},
                  {"cpu_freq", device.cpuMegahertz},
                  {"resolution", fmt::format("{} x {} @ {}Hz", Screen::Width(), Screen::Height(), device.refreshRate)},
                  {"density", device.dpi}};
    Analytics()->SendEvent("tech_data", data);
}

void AnalyticsSender::OnSettings(const std::string& action) {
    Send("settings", {{"action", action}});
}

void AnalyticsSender::OnChestItemClaimed(const Kestro::Services::ChestItemClaimInfo& info) {
    Send(
        "open_lootbox",
        {{"lootbox_id", EnumName(info.chestEventType)}, {"lootbox_count", info.chestCount}, {"reward", info.rewardId}});
}

void AnalyticsSender::OnPopupShowStarted(const UiKit::UiBaseItemShowStarted<UiKit::PopupDefinition>& evt) {
    const std::string& key = evt.Definition;
    if (key == CommonPopup) return;
    const Ref<UiKit::IUiManager> uiManager = General::Services::GetService<UiKit::IUiManager>();
    // A popup is reported only if the popup manager contains it; without a UI manager nothing is
    // sent. The hide handler makes no such check.
    if (!uiManager || !uiManager->PopupManager()->ContainsItem(evt.Definition)) return;
    Send("pop_up", {{"pop_up_id", key}, {"show_reason", evt.ShowReason}, {"result", "show"}}, true);
}

void AnalyticsSender::OnPopupHideStarted(const UiKit::UiBaseItemHideStarted<UiKit::PopupDefinition>& evt) {
    const std::string& key = evt.Definition;
    if (key == CommonPopup) return;
    // Shares the event name with the show report. The result field tells them apart: "show" there,
    // the popup's own result here.
    Send("pop_up", {{"pop_up_id", key}, {"show_reason", evt.ShowReason}, {"result", evt.Result}}, true);
}

void AnalyticsSender::OnScreenShowStarted(const UiKit::UiBaseItemShowStarted<UiKit::ScreenDefinition>& evt) {
    const std::string& key = evt.Definition;
    // Returns before both reports below, so this screen also never counts as the first main
    // screen.
    if (key == "Collections") return;
    // Whichever of the two screens shows first sends the step, and the flag stops any repeat: Main
    // followed by Ingame gives one step. The flag is set before the send, so it already holds
    // while the listeners run.
    if ((key == "Ingame" || key == "Main") && !gameScreenShown) {
        gameScreenShown = true;
        gameEvents->TechnicalEvents().Send("02_main_screen");
    }
    // Independent of the step above. Skins gives an open_window event with that id, while Main is
    // not in the list and gives none.
    if (std::ranges::find(OpenWindowScreens, key) != std::end(OpenWindowScreens))
        Send("open_window", {{"window_id", key}});
}

void AnalyticsSender::OnGalleryTabChanged(const std::string& tabId) {
    // The prefix is fixed for all tabs: AllPets gives skins/pets, AllPlumbers gives skins/skins
    // and an unknown tab gives skins/none.
    Send("open_window", {{"window_id", "skins/" + GalleryTabs.GetOr(tabId, "none")}});
}

void AnalyticsSender::OnMoneyChanged(int newAmount, int oldAmount, const std::string& category,
                                     const std::string& itemId) {
    // The value is the signed change, not the balance: going from 100 to 70 sends -30, and from 70
    // to 100 sends 30.
    Send("soft_currency", {{"category", category}, {"item_id", itemId}, {"value", newAmount - oldAmount}});
}

void AnalyticsSender::OnRateUs(const std::string& reason, int stars) {
    Send("rate_us", {{"show_reason", reason}, {"rate_result", stars}});
}

void AnalyticsSender::SendVideoAds(const std::string& eventName, const ADSAnalyticsInfo& info) {
    BoxedMap data{{"ad_type", info.adType},
                  {"placement", info.placement},
                  {"result", info.result},
                  {"connection", info.connection}};
    // The extra data is optional. If it is there, all three keys are written, even one that the
    // source lacks, and that one takes what GetOr returns for a missing key. If it is not, the
    // keys are left out.
    if (info.data) {
        for (const char* key : {"network", "creo_id", "revenue"}) data.Set(key, info.data->GetOr(key));
    }
    Send(eventName, std::move(data));
}

void AnalyticsSender::OnResultExit(ResultAction action, const Kestro::Gui::LevelResultSettings& settings) {
    // The multiplier applies only when the player took the multiplied reward. With 50 coins and a
    // multiplier of 3, GetX2 reports 150, and closing or skipping reports 50. The factor comes
    // from the settings, so it need not be 2 despite the action's name.
    const int multiplier = action == ResultAction::GetX2 ? settings.CoinsRewardMultiplier : 1;
    // The coins are widened to 64 bits before the multiplication, so a large product does not
    // overflow an int.
    Send("result_window",
         {{"result", ResultActionText(action)},
          {"soft_reward", static_cast<std::int64_t>(settings.CoinsReward) * multiplier}},
         true);
}

void AnalyticsSender::OnSkinSelected(const std::string& id, const std::string& category, const std::string& reason,
                                     int value) {
    Send("customize", {{"item_id", id}, {"category", category}, {"reason", reason}, {"value", std::int64_t{value}}});
}

void AnalyticsSender::OnRouletteSpin(const std::string& rewardId, const std::string& reason) {
    Send("fortune_wheel", {{"reward_id", rewardId}, {"reason", reason}});
}

void AnalyticsSender::OnBuild(const std::string& structureId, const std::string& structureType,
                              const std::string& reason, int /*value*/) {
    Send("build_structure", {{"structure_type", structureType},
                             {"structure_id", structureId},
                             {"reason", reason},
                             {"value", std::int64_t{0}}});
}

void AnalyticsSender::OnAdRevenuePaid(const std::string& /*adUnitId*/, const Platform::AdInfo& info) {
    // Nothing here relies on the SDK's calling thread: the registry that SendAdRevenue uses is for
    // the main thread only. The ad information is captured by value, because the reference may be
    // gone when the queued call runs.
    Kestro::Services::MainThreadDispatcher::InvokeOnMainThread({this, [this, info] { SendAdRevenue(info); }});
}

// Reports one payment twice under different names and keys: to the hub as ad_revenue_max, and to
// the Firebase API as ad_impression. Both carry the same revenue figure, so the two must not be
// added together.
void AnalyticsSender::SendAdRevenue(const Platform::AdInfo& info) {
    const BoxedMap revenue{{"value", info.revenue},
                           {"adUnitIdentifier", info.adUnitIdentifier},
                           {"location", Platform::MediationSdk::Get().CountryCode()},
                           {"networkName", info.networkName},
                           {"placement", info.placement},
                           {"networkPlacement", info.networkPlacement},
                           {"currency", "USD"},
                           {"adFormat", info.adFormat}};
    Analytics()->SendADS("ad_revenue_max", revenue);
    const Ref<Ombrik::FirebaseAPI> firebase =
        Ombrik::StaticContainer::Get<Ombrik::FirebaseAPI>(Ombrik::StaticType::AnalyticsFirebase);
    // The hub has its report by now, so a missing Firebase API costs only the impression event.
    if (!firebase) return;
    // These keys differ from the ones above for the same facts: networkName becomes ad_source and
    // adUnitIdentifier becomes ad_unit_name. A change to one map doesn't carry over to the other.
    BoxedMap impression{
        {"ad_platform", "AppLovin"},  {"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier},
        {"ad_format", info.adFormat}, {"value", info.revenue},         {"currency", "USD"}};
    firebase->SendEvent("ad_impression", impression);
}

}  // namespace Modules::Analytics
