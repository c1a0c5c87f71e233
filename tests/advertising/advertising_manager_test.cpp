/*
 * Drives the advertising manager against a fake network whose modules stay silent until a test
 * makes them report a show or a hide. The fixture initializes the manager with that network, and
 * its request helper collects the results that each callback hears. The tests check that a
 * full-screen request gets one answer, that a closed video holds back an interstitial, that being
 * offline has its own result, and that sounds are muted while an ad shows. Show counters in the
 * modules tell whether a request really reached the network.
 */
#include "advertising/manager/advertising_manager.h"
#include "app/register_types.h"
#include "framework/services.h"
#include "game_services/sound/sound_manager.h"
#include "platform/phone.h"
#include "support/engine_test.h"

namespace Modules::Advertising {
namespace {

using Result = AdActionResultType;

/// A network whose interstitial and video are always at hand. The test makes its modules report.
class FakeNetwork : public Object, public IAdvertisingService {
public:
    template <class Base>
    struct Module : Base {
        explicit Module(Ref<IAdvertisingService> service) : Base(std::move(service)) {
            // The simulated network's test demands these same three keys of its full-screen
            // modules.
            this->AdDataDictionary = {{"network", "fake"}, {"creo_id", "1"}, {"revenue", 0.01}};
        }
        // Counts the calls to show an ad, whatever is reported afterwards, so a refused request
        // leaves it unchanged.
        int shows = 0;
    };
    struct Interstitial : Module<InterstitialModuleImplementor> {
        using Module::Module;
        bool IsInterstitialAvailable() const override { return true; }
        void ShowInterstitial(const std::string&) override { ++shows; }
    };
    struct Video : Module<RewardedVideoModuleImplementor> {
        using Module::Module;
        bool IsVideoAvailable() const override { return true; }
        void ShowVideo(const std::string&) override { ++shows; }
    };

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "fake"; }
    // The pointers lead to members of this object, so they are good only as long as the network
    // lives.
    std::vector<Ref<General::IEventAds>> SupportedAdsModules() override { return {&interstitial, &video}; }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    // Success is raised inside the call, so the manager does not have to wait for this network.
    void Initialize() override { OnServiceInitialized.Raise(this, InitializationStatus::Success); }

    Interstitial interstitial{this};
    Video video{this};
};

struct PlayerAtLevel5 : Object, General::IAdvertisingNecessaryInfo {
    bool IsPersonalDataDeleted() const override { return false; }
    int CurrentPlayerLevel() const override { return 5; }
};

class AdvertisingManagerTest : public EngineTest {
protected:
    AdvertisingManagerTest() {
        App::RegisterAllTypes(Types());
        manager->Initialize({network}, std::make_shared<PlayerAtLevel5>(),
                            {std::make_shared<DefaultAdvertisingTestData>()});
        RunFrames(2);
    }

    /// The results that one request has heard so far.
    std::shared_ptr<std::vector<Result>> Request(AdModule module, const std::string& placement = "Default") {
        // The list is shared with the callback because an answer may come long after this helper
        // has returned. An empty list means no answer yet, and two entries would mean that the
        // request was answered twice.
        auto heard = std::make_shared<std::vector<Result>>();
        manager->TryShowAdByModule(module, placement, {this, [heard](Result result) { heard->push_back(result); }});
        return heard;
    }

    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::shared_ptr<AdvertisingManager> manager = std::make_shared<AdvertisingManager>();
};

TEST_F(AdvertisingManagerTest, EveryFullScreenRequestHearsOneResult) {
    const auto video = Request(AdModule::RewardedVideo);
    // The video has not reported its show yet, but the request alone already blocks a second
    // full-screen ad.
    const auto whileShowing = Request(AdModule::Interstitial);
    EXPECT_EQ(*whileShowing, std::vector({Result::NotAvailable})) << "refused inside the call";
    EXPECT_TRUE(manager->IsFullScreenAdShowing());

    // A successful show does not answer the request. The result comes with the hide, so the list
    // below holds Skip alone.
    network->video.Invoke_OnAdShow(Result::Success, 0, "", "video", {});
    network->video.Invoke_OnAdHide(Result::Skip, "", "video", {});
    EXPECT_EQ(*video, std::vector({Result::Skip}));
    EXPECT_FALSE(manager->IsFullScreenAdShowing());

    const auto failing = Request(AdModule::RewardedVideo);
    // A failed show ends the request by itself; no hide follows it.
    network->video.Invoke_OnAdShow(Result::Error, 0, "no display", "video", {});
    EXPECT_EQ(*failing, std::vector({Result::Error}));
    EXPECT_FALSE(manager->IsFullScreenAdShowing()) << "free for the next request";
    // Both videos reached the network, the failed one too.
    EXPECT_EQ(network->video.shows, 2);
}

TEST_F(AdvertisingManagerTest, AClosedVideoDelaysTheNextInterstitial) {
    const auto video = Request(AdModule::RewardedVideo);
    network->video.Invoke_OnAdHide(Result::Success, "", "video", {});
    EXPECT_EQ(*video, std::vector({Result::Success}));

    // The fake always has an interstitial, and no frame has run since the video closed, so the
    // refusal comes from the manager's own pause.
    EXPECT_EQ(*Request(AdModule::Interstitial), std::vector({Result::NotAvailable}));
    EXPECT_EQ(network->interstitial.shows, 0);
}

TEST_F(AdvertisingManagerTest, OfflineAnAvailablePlacementAnswersNoInternet) {
    Platform::Phone::Get().SetReachability(Platform::NetworkReachability::NotReachable);
    RunFrames();
    // Both modules still claim to have an ad, so this answer stems from the connection and not
    // from a lack of ads.
    EXPECT_EQ(*Request(AdModule::Interstitial), std::vector({Result::NoInternet}));
    EXPECT_EQ(*Request(AdModule::RewardedVideo), std::vector({Result::NoInternet}));
    EXPECT_EQ(network->interstitial.shows + network->video.shows, 0);
}

// The game is silent from a full-screen ad's show to its close, also what starts meanwhile; a failed show mutes
// nothing.
TEST_F(AdvertisingManagerTest, AFullScreenAdMutesTheGameUntilItCloses) {
    // The sound service is registered after the manager was initialized, so the manager has to
    // find it later than that.
    const Ref<Kestro::Services::SoundManager> sounds =
        Instantiate(Assets().LoadTemplate<Kestro::Services::SoundManager>("Templates/System/SoundManager"));
    General::Services::CreateServiceSingleton<General::ISoundManager>(
        General::Ioc::ServiceRef<General::ISoundManager>(sounds));
    const General::SoundHandle music = sounds->Play("music_gameplay");

    Request(AdModule::RewardedVideo);
    network->video.Invoke_OnAdShow(Result::Error, 0, "no display", "video", {});
    EXPECT_FALSE(music->IsMuted()) << "after a failed show";

    // The interstitial goes first because a closed video would delay it. The failed video above
    // does not, as it never closed.
    const std::vector<std::pair<AdModule, EventAdsImplementor*>> ads = {
        {AdModule::Interstitial, &network->interstitial}, {AdModule::RewardedVideo, &network->video}};
    for (const auto& [module, ad] : ads) {
        Request(module);
        EXPECT_FALSE(music->IsMuted()) << "before the show";
        ad->Invoke_OnAdShow(Result::Success, 0, "", "ad", {});
        // This sound begins after the mute, so muting just the sounds already playing would miss
        // it.
        const General::SoundHandle click = sounds->Play("ui_button_click");
        EXPECT_TRUE(music->IsMuted());
        EXPECT_TRUE(click->IsMuted()) << "started while the ad shows";

        ad->Invoke_OnAdHide(Result::Success, "", "ad", {});
        EXPECT_FALSE(music->IsMuted());
        EXPECT_FALSE(click->IsMuted());
        sounds->Stop(click);
    }
    // The failed video, the interstitial and the second video make three.
    EXPECT_EQ(network->interstitial.shows + network->video.shows, 3);
}

}  // namespace
}  // namespace Modules::Advertising
