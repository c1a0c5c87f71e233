/*
 * Drives the bridge to the native plug-ins without a device. Record defines plug-in methods that
 * only keep their arguments, and the tests then take the callback proxies out of those arguments
 * and invoke them as a plug-in would. What the callbacks report is gathered in heard or a local
 * list. Comparing it before and after RunFrames shows which callbacks run at once and which wait
 * for the next update.
 */
#include <thread>

#include "framework/native/reachability_handler.h"
#include "framework/native/zo_activity.h"
#include "framework/native/zo_android_java_callback.h"
#include "framework/native/zo_application_state_register.h"
#include "framework/native/zo_system_popup_manager.h"
#include "framework/scheduler/scheduler.h"
#include "platform/native/plugins.h"
#include "support/engine_test.h"

namespace {

using namespace Modules::General;
using Platform::NativeArgs;
using Platform::NativeClasses;
using testing::ElementsAre;

class NativeTest : public EngineTest {
protected:
    /// Stands in for a plug-in method, keeping what it was given.
    void Record(const char* className, const char* method) {
        // The lambda keeps a pointer to the fixture, so the defined method must not be called once
        // the test is over.
        NativeClasses::Get().DefineVoid(className, method, [this](const NativeArgs& args) { calls.push_back(args); });
    }

    // One entry for each recorded call in call order, whichever method it was.
    std::vector<NativeArgs> calls;
    std::vector<std::string> heard;
};

TEST_F(NativeTest, ACallbackRunsOnThePluginsThreadOrAtTheNextUpdateWhateverTheTimeScale) {
    using ZoAndroidJavaCallback::ProxyCallback;
    // Creates the scheduler on the main thread, before the other thread needs it for the delayed
    // callback.
    Scheduler::Instance();
    const auto atOnce = ProxyCallback(Callback<std::optional<std::string>, bool>{
        this, [this](std::optional<std::string> text, bool) { heard.push_back(text.value_or("null")); }});
    // The trailing 0 is a delay: it sends the call through the scheduler, while atOnce, made
    // without one, runs on the invoking thread.
    const auto later = ProxyCallback(Callback<int>{this, [this](int n) { heard.push_back(std::to_string(n)); }}, 0);
    const auto empty = ProxyCallback(Callback<>());
    // A delay counted in scaled time would never end now, yet the 2 must still arrive.
    Time::SetScale(0);

    std::thread([&] {
        atOnce->Invoke("OnCallback", {nullptr, true});
        later->Invoke("OnCallback", {2});
        empty->Invoke("OnCallback", {});
        EXPECT_THAT(heard, ElementsAre("null"));
    }).join();
    EXPECT_THAT(heard, ElementsAre("null"));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("null", "2"));
    // The proxy expects a text and a flag, so a single number is refused.
    EXPECT_THROW(atOnce->Invoke("OnCallback", {1}), ArgumentError);
}

TEST_F(NativeTest, LeavingIsToldAtOnceAndReturningAtTheNextUpdateAfterOneRegistration) {
    Record(Platform::activityClass, "ZoActivitySetCallbackChangeVisibleState");
    auto& entered = ZoApplicationStateRegister::OnApplicationEnteredBackground();
    const auto first = entered.Add(this, [this](bool isIn) { heard.push_back(isIn ? "in" : "out"); });
    entered.Add(this, [this](bool isIn) { heard.push_back(isIn ? "IN" : "OUT"); });
    entered.Remove(first);
    // Adding it again moves the handler behind the other one, hence IN before in, and must not
    // register with the plug-in a second time.
    entered.Add(first);
    ASSERT_EQ(calls.size(), 1u);
    const auto plugin = calls[0].at(0).AsProxy();

    // The plug-in reports visibility, so false means that the background was entered and handlers
    // receive true.
    plugin->Invoke("OnCallback", {false});
    EXPECT_THAT(heard, ElementsAre("IN", "in"));
    plugin->Invoke("OnCallback", {true});
    // The return is already queued, but handlers are looked up on delivery, so the removed one
    // stays silent.
    entered.Remove(first);
    EXPECT_EQ(heard.size(), 2u);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("IN", "in", "OUT"));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NativeTest, APopupPassesTheLastButtonOfEachKindAndNeedsInitializing) {
    Record(Platform::activityClass, "ZoActivityShowPopup");
    EXPECT_THAT([] { ZoSystemPopupManager::ShowPopupWithoutButtons("Error", "Sorry"); },
                testing::ThrowsMessage<InvalidOperationError>(ZoSystemPopupManager::NoSystemPopupManagerText));
    ZoSystemPopupManager::Initialize();
    ZoSystemPopupManager::ShowPopupWithoutButtons(std::nullopt, "Sorry");
    ZoActivity::ShowPopup("Rate", "Like it?", true,
                          {{"Yes", {this, [this] { heard.push_back("yes"); }}, ButtonIndex::Positive},
                           {"Sure", {this, [this] { heard.push_back("sure"); }}, ButtonIndex::Positive}});

    ASSERT_EQ(calls.size(), 2u);
    const NativeArgs& bare = calls[0];
    // An absent title reaches the plug-in as an empty text, not as null.
    EXPECT_EQ(bare.at(0).As<std::string>(), "");
    // There is one text slot for each kind of button, and the matching callbacks follow as
    // arguments 4 to 6.
    EXPECT_EQ(bare.at(3).As<Platform::NativeTexts>(), Platform::NativeTexts(3));
    EXPECT_TRUE(bare.at(4).IsNull() && bare.at(5).IsNull() && bare.at(6).IsNull());
    EXPECT_FALSE(bare.at(7).As<bool>());

    const NativeArgs& rate = calls[1];
    // Both buttons are Positive and share a slot, so Sure replaces Yes in the text and in the
    // callback.
    EXPECT_EQ(rate.at(3).As<Platform::NativeTexts>(), (Platform::NativeTexts{"Sure", std::nullopt, std::nullopt}));
    rate.at(4).AsProxy()->Invoke("OnCallback", {});
    EXPECT_TRUE(rate.at(5).IsNull());
    EXPECT_THAT(heard, ElementsAre("sure"));

    const std::string name = ZoSystemPopupManager::CheckCallback({this, [this] { heard.push_back("named"); }});
    EXPECT_NE(ZoSystemPopupManager::CheckCallback({this, [] {}}), name);
    ZoSystemPopupManager::PopUpManagerCallback(name);
    // A name is good for one call: the second finds nothing to run, and named is heard once.
    ZoSystemPopupManager::PopUpManagerCallback(name);
    EXPECT_THAT(heard, ElementsAre("sure", "named"));
}

TEST_F(NativeTest, TheNetworkStatusIsToldAtTheNextUpdateAndOnlyWhenItChanges) {
    Record(Platform::reachabilityClass, "ZoNetworkReachabilityInit");
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    std::vector<NetworkStatus> changes;
    handler.NetworkReachabilityStatusChanged.Add(this, [&](NetworkStatus status) { changes.push_back(status); });
    EXPECT_EQ(handler.GetNetworkStatus(), NetworkStatus::ReachableViaWiFi);
    ASSERT_EQ(calls.size(), 1u);

    // The 2 equals the current WiFi status and the second 1 repeats the first, so two changes
    // remain out of four reports.
    for (const int status : {2, 1, 1, 0}) calls[0].at(0).AsProxy()->Invoke("OnCallback", {status});
    EXPECT_TRUE(changes.empty());
    RunFrames();
    EXPECT_THAT(changes, ElementsAre(NetworkStatus::ReachableViaWwan, NetworkStatus::NotReachable));
    EXPECT_EQ(handler.GetNetworkStatus(), NetworkStatus::NotReachable);
}

}  // namespace
