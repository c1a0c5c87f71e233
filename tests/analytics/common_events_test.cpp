/*
 * Checks which ad reports become analytics records. The fixture listens on the availability, start
 * and watch hooks and writes what they raise into one list, so the order across hooks is checked
 * too. The tests send shows, clicks and hides by hand.
 */
#include "analytics/common_events.h"

#include "support/engine_test.h"

namespace Modules::Analytics {
namespace {

using General::AdActionResultType;
using General::AdModule;

/// Keeps what the three hooks raise, as "type:result".
class CommonEventsTest : public EngineTest {
protected:
    CommonEventsTest() {
        for (CommonEvents::Hook* hook : {&CommonEvents::OnVideoAdsAvailable(), &CommonEvents::OnVideoAdsStarted(),
                                         &CommonEvents::OnVideoAdsWatch()})
            hook->Add(this, [this](const ADSAnalyticsInfo& info) {
                records.push_back(info.adType.value_or("?") + ":" + info.result);
                // Kept apart from the text record, since an availability check has to arrive
                // without data.
                withData.push_back(info.data.has_value());
            });
    }

    static void Show(AdModule module, AdActionResultType result = AdActionResultType::Success) {
        CommonEvents::SendAdShow("net", module, result, 0, "", "", "place", data);
    }
    static void Click(AdModule module) { CommonEvents::SendAdClick("net", module, "", "place", data); }
    static void Hide(AdModule module, AdActionResultType result) {
        CommonEvents::SendAdHide(module, result, "place", data);
    }

    // Static because the sending helpers are static as well.
    static inline const std::optional<BoxedMap> data = BoxedMap{{"network", "net"}};
    std::vector<std::string> records;
    std::vector<bool> withData;
};

// The first click after a show uses up its watch record, so the second click and the hide add
// nothing. The second show has no click, and its hide is recorded as "canceled". In the third the
// banner's click uses up the watch, and the interstitial's hide stays silent.
TEST_F(CommonEventsTest, BetweenTwoShowsOnlyTheFirstClickOrTheHideIsAWatch) {
    Show(AdModule::RewardedVideo);
    Click(AdModule::RewardedVideo);
    Click(AdModule::RewardedVideo);
    Hide(AdModule::RewardedVideo, AdActionResultType::Success);
    Show(AdModule::Interstitial);
    Hide(AdModule::Interstitial, AdActionResultType::Skip);
    Show(AdModule::Interstitial);
    Click(AdModule::Banner);  // a banner's click also counts as the show's
    Hide(AdModule::Interstitial, AdActionResultType::Success);
    EXPECT_THAT(records, testing::ElementsAre("rewarded:start", "rewarded:clicked", "interstitial:start",
                                              "interstitial:canceled", "interstitial:start", "banner:clicked"));

    records.clear();
    withData.clear();
    CommonEvents::SendAdAvailabilityCheck("net", AdModule::RewardedVideo, false, "place", "");
    EXPECT_THAT(records, testing::ElementsAre("rewarded:not_available"));
    EXPECT_THAT(withData, testing::ElementsAre(false));
}

}  // namespace
}  // namespace Modules::Analytics
