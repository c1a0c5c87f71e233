/*
 * Declares a behaviour whose private handlers each take one kind of happening, such as a popup, a
 * money change or a paid ad, and whose `Send` takes an event name with a map of data. Levels and
 * stages are left to a `LevelAnalyticsSender`, held through a pointer that starts out null.
 * Several types are only declared ahead here, so code that looks inside them has to include their
 * headers itself.
 */
#pragma once

#include "analytics/common_events.h"
#include "analytics/registry/behaviour_base.h"
#include "analytics/senders/level_analytics_sender.h"
#include "ui/core/ui_keys.h"

namespace Platform {
struct AdInfo;
}
namespace Kestro::Gui {
class LevelResultSettings;
}
namespace Kestro::Services {
class IGameEventService;
// Declared without its values, with int as the default underlying type; the definition has to keep
// that type or the two will clash.
enum class ResultAction;
struct ChestItemClaimInfo;
}  // namespace Kestro::Services

namespace Modules::Analytics {

/// Turns what happens in the game into named events, from `Init` on.
class AnalyticsSender : public Ombrik::BehaviourBase {
public:
    /// Once, when the game has booted: from then on the sender listens and reports.
    void Init();
    // Gives 0 while `levelAnalytics` is null, so a caller can't tell "no level sender yet" from
    // "no level started yet".
    int GlobalLevelStartCount() const { return levelAnalytics ? levelAnalytics->GlobalLevelStartCount() : 0; }

protected:
    void OnDestroyed() override;

private:
    void SubscribeToUi();
    void SubscribeToAdRevenue();

    void OnTechnicalStep(const std::string& stepName);
    static void OnTechnicalDataRequested();
    void OnSettings(const std::string& action);
    void OnChestItemClaimed(const Kestro::Services::ChestItemClaimInfo& info);
    void OnPopupShowStarted(const UiKit::UiBaseItemShowStarted<UiKit::PopupDefinition>& evt);
    void OnPopupHideStarted(const UiKit::UiBaseItemHideStarted<UiKit::PopupDefinition>& evt);
    void OnScreenShowStarted(const UiKit::UiBaseItemShowStarted<UiKit::ScreenDefinition>& evt);
    void OnGalleryTabChanged(const std::string& tabId);
    // The new amount comes before the old one. Both are ints, so swapped arguments would compile
    // and turn a gain into a loss.
    void OnMoneyChanged(int newAmount, int oldAmount, const std::string& category, const std::string& itemId);
    void OnRateUs(const std::string& reason, int stars);
    void OnResultExit(Kestro::Services::ResultAction action, const Kestro::Gui::LevelResultSettings& settings);
    void OnSkinSelected(const std::string& id, const std::string& category, const std::string& reason, int value);
    void OnRouletteSpin(const std::string& rewardId, const std::string& reason);
    void OnBuild(const std::string& structureId, const std::string& structureType, const std::string& reason,
                 int value);
    void OnAdRevenuePaid(const std::string& adUnitId, const Platform::AdInfo& info);
    void SendAdRevenue(const Platform::AdInfo& info);
    void SendVideoAds(const std::string& eventName, const ADSAnalyticsInfo& info);
    void Send(const std::string& eventName, BoxedMap data, bool flush = false);

    bool gameScreenShown = false;
    bool firstStart = false;
    std::shared_ptr<LevelAnalyticsSender> levelAnalytics;
    Ref<Kestro::Services::IPlayerDataService> dataService;
    Ref<Kestro::Services::IGameEventService> gameEvents;
    bool isInitialized = false;

    AUTHORED_FIELDS(AnalyticsSender, BehaviourBase);
};

}  // namespace Modules::Analytics
