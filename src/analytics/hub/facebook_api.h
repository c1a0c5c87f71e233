#pragma once

#include "analytics/hub/analytics_base.h"

namespace Ombrik {

/// Hands events to the social network, and reports the revenue of every ten full-screen ads as one purchase.
class FacebookAPI : public AnalyticsBase {
public:
    static constexpr std::array<std::string_view, 2> FBFullscrenAdModules{"interstitial", "rewarded"};
    static constexpr int FBPurchaseEventsBufferSize = 10;

    StaticType GetStaticType() const override { return StaticType::AnalyticsFacebook; }

    void Init();
    void SendEvent(const std::string& eventName, BoxedMap& data) override;
    void SendADS(const std::string& eventName, const BoxedMap& data) override;

private:
    struct FBPurchaseEvent {
        double revenue = 0;

        AUTHORED_RECORD(FBPurchaseEvent, revenue);
    };

    /// The impressions that are not yet part of a purchase; the file carries them over a restart.
    struct Buffer {
        void Load();
        void Save() const;

        std::vector<FBPurchaseEvent> fbPurchaseEvents;
        std::string appDataPathCache;
    };

    static constexpr const char* adsEventName = "ad_revenue_max";

    void OnCreated() override;
    void OnInitComplete();
    void TrackAdRevenue(double revenue, const std::string& module, const std::string& network);
    static void BufferImpression(double revenue, const std::string& module);
    static void LogPurchase(const std::vector<FBPurchaseEvent>& impressions, const std::string& module);

    bool tryToInit = false;

    AUTHORED_FIELDS(FacebookAPI, AnalyticsBase);
};

}  // namespace Ombrik
