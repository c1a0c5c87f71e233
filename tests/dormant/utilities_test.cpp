/*
 * Checks version parsing and ordering, splash descriptions, assertions, and the order in which an
 * application host starts plugins and calls lifecycle handlers. The first tests build plain
 * values, while those on UtilitiesTest also need the engine fixture for its debug flag, frames,
 * background state and log. Plugins and handlers append to one list of calls that the test owns,
 * so a single comparison shows how their steps interleave.
 */
#include "dormant/host/app_host.h"
#include "dormant/host/common_app_host.h"
#include "dormant/host/common_app_host_builder.h"
#include "dormant/utilities/assertions.h"
#include "dormant/utilities/extended_version.h"
#include "dormant/utilities/platform_splash.h"
#include "platform/phone.h"
#include "support/engine_test.h"

using namespace Modules::Arbel;

namespace {

TEST(ExtendedVersionTest, PartsCompareByNumberThenByTheirText) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    // 9 and 10 compare as numbers, where text would put 10 first. A version that runs out of parts
    // comes first, so 1.0 precedes 1.0.0. The last two pairs are equal in number and fall back to
    // text: 01 sorts before 1, and a leading space before a digit.
    for (const Case test : {Case{"1.2.9", "1.2.10"}, Case{"1.0", "1.0.0"}, Case{"1.01", "1.1"}, Case{"1. 2", "1.2"}}) {
        const ExtendedVersion lower(test.lower);
        const ExtendedVersion higher(test.higher);
        EXPECT_TRUE(lower < higher) << test.lower << " < " << test.higher;
        EXPECT_FALSE(lower == higher);
        EXPECT_EQ(higher.CompareTo(&lower), 1);
    }
    // A clone loses the leading zero, and since text breaks ties between equal numbers it no
    // longer equals its source.
    const ExtendedVersion leading("01.2");
    EXPECT_EQ(leading.Clone().ToString(), "1.2");
    EXPECT_FALSE(leading.Clone() == leading);
    EXPECT_EQ(leading.CompareTo(nullptr), 1);
    // CompareTo ranks null below a version, but the operator refuses null on its left.
    EXPECT_THROW((void)(nullptr < leading), ArgumentNullError);
}

TEST(ExtendedVersionTest, MalformedTextIsRefusedWithItsPart) {
    // Returns an empty text when the constructor accepts the input, so a wrongly accepted version
    // fails the comparison instead of passing unnoticed.
    const auto messageOf = [](const char* text) {
        try {
            ExtendedVersion version(text);
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(messageOf("1..2"), "Can't parse version !");
    EXPECT_EQ(messageOf("1.-2"), "Negative version numbers like -2 are not allowed! (subversion)");
    EXPECT_EQ(messageOf(" "), "Empty version string is not allowed!");
}

TEST(PlatformSplashTest, DescribesItsSizeAndOrientation) {
    using enum PlatformSplashOrientation;
    EXPECT_EQ(PlatformSplash("a", "Phone", 1080, 1920, 1, Portrait).ToString(), "Phone (1080x1920, Portrait)");
    EXPECT_EQ(PlatformSplash("a", "", 1, Landscape).ToString(), "(Landscape)");
    EXPECT_EQ(PlatformSplash("a", "Phone", 1080, 1920, 1).ToString(), "Phone (1080x1920)");
    // With neither size nor orientation the space after the name stays, yet a blank name gives an
    // empty text.
    EXPECT_EQ(PlatformSplash("a", "Phone", 1).ToString(), "Phone ");
    EXPECT_EQ(PlatformSplash("a", " ", 1).ToString(), "");
}

class UtilitiesTest : public EngineTest {};

TEST_F(UtilitiesTest, AssertionsActInDebugBuildsOnly) {
    // This is not yet a debug build, so the mismatch must return quietly. The call has to come
    // before the flag is set.
    Modules::Arbel::Assertions::Assert::AreEquals(3, 4);
    Platform::Phone::Get().SetDebugBuild(true);
    Modules::Arbel::Assertions::Assert::AreEquals(3, 3);
    try {
        Modules::Arbel::Assertions::Assert::AreEquals(3, 4);
        FAIL() << "The mismatch passed";
    } catch (const Modules::Arbel::Assertions::AssertionException& error) {
        // The first argument is the actual value and the second the expected one.
        EXPECT_STREQ(error.what(), "Assertion exception.\nExpected: '4'\nBut was: '3'");
    }
}

/// Notes when the host configures and runs it.
class OrderedPlugin : public IAppHostPlugin {
public:
    OrderedPlugin(std::string name, int layer, std::vector<std::string>& calls)
        : name(std::move(name)), layer(layer), calls(calls) {}

    int Layer() const override { return layer; }
    void Setup(IAppHostBuilder&) override {}
    Task ConfigureAsync(IAppHost&) override {
        calls.push_back("configure " + name);
        return {};
    }
    Task RunAsync(IAppHost&) override {
        calls.push_back("run " + name);
        return {};
    }

private:
    std::string name;
    int layer;
    std::vector<std::string>& calls;
};

// Gives each number a distinct type, because the builder accepts one plugin per type: a second
// plugin numbered 4 is refused even under another name.
template <int>
class PluginOfItsOwn : public OrderedPlugin {
    using OrderedPlugin::OrderedPlugin;
};

class OrderedHandler : public Object, public IAppLifecycleHandler {
public:
    OrderedHandler(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}

    void OnAppLaunch() override { calls.push_back("launch " + name); }
    void OnAppResume() override {}
    void OnAppPause() override { calls.push_back("pause " + name); }
    void OnAppQuit() override {}

private:
    std::string name;
    std::vector<std::string>& calls;
};

TEST_F(UtilitiesTest, TheHostStartsPluginsAndHandlersByLayerAndOrder) {
    std::vector<std::string> calls;
    CommonAppHostBuilder builder;
    builder.AddPlugin(std::make_shared<PluginOfItsOwn<1>>("a0", 0, calls));
    builder.AddPlugin(std::make_shared<PluginOfItsOwn<2>>("b100", 100, calls));
    builder.AddPlugin(std::make_shared<PluginOfItsOwn<3>>("c90", 90, calls));
    builder.AddPlugin(std::make_shared<PluginOfItsOwn<4>>("d0", 0, calls));
    EXPECT_THROW(builder.AddPlugin(std::make_shared<PluginOfItsOwn<4>>("again", 0, calls)), InvalidOperationError);

    const auto host = std::dynamic_pointer_cast<CommonAppHost>(builder.Build());
    std::vector<std::shared_ptr<OrderedHandler>> handlers;
    // Added as 100/5, 100/1, 0/0, so the expected launch order can't come from the order of
    // adding.
    for (const auto& [layer, order] : {std::pair{100, 5}, std::pair{100, 1}, std::pair{0, 0}}) {
        handlers.push_back(std::make_shared<OrderedHandler>(fmt::format("{}/{}", layer, order), calls));
        AppLifecycleDispatcherExtensions::Add(host->AppLifecycleDispatcher(), handlers.back(),
                                              static_cast<AppHostLayer>(layer), order);
    }
    host->AppLaunch.Add(this, [&calls] { calls.push_back("launch event"); });
    host->AppPause.Add(this, [&calls] { calls.push_back("pause event"); });
    RunTask(this, host->RunAsync());
    RunFrames(1);
    runtime.SetInBackground(true);
    // Higher layers go first, and a layer is configured and run before the next begins. Within
    // layer 0 both plugins are configured before either runs, in the order they were added. Launch
    // goes by falling layer, then rising order, with the event last; pause is the exact reverse.
    EXPECT_EQ(calls, (std::vector<std::string>{"configure b100", "run b100", "configure c90", "run c90", "configure a0",
                                               "configure d0", "run a0", "run d0", "launch 100/1", "launch 100/5",
                                               "launch 0/0", "launch event", "pause event", "pause 0/0", "pause 100/5",
                                               "pause 100/1"}));
    host->ProcessAppQuit();
    EXPECT_FALSE(AppHost::Instance());
    // Quitting has already detached the host. The shared pointer keeps it alive for this second
    // attempt, which is logged and not thrown.
    AppHost::DetachAppHost(host.get());
    EXPECT_TRUE(WasLogged("Failed to detach application host because it is not attached."));
}

/// Takes itself out of the dispatcher when it hears a launch.
class LeavingHandler : public OrderedHandler {
public:
    LeavingHandler(AppLifecycleDispatcher& dispatcher, std::vector<std::string>& calls)
        : OrderedHandler("leaving", calls), dispatcher(dispatcher) {}

    void OnAppLaunch() override {
        OrderedHandler::OnAppLaunch();
        dispatcher.Remove(*this);
        // Read inside the pass, where the removal has not yet taken effect: two are counted here
        // and one afterwards.
        count = dispatcher.Count();
    }

    AppLifecycleDispatcher& dispatcher;
    int count = 0;
};

TEST_F(UtilitiesTest, ADispatcherDefersChangesMadeDuringAPass) {
    std::vector<std::string> calls;
    AppLifecycleDispatcher dispatcher;
    const auto leaving = std::make_shared<LeavingHandler>(dispatcher, calls);
    const auto staying = std::make_shared<OrderedHandler>("staying", calls);
    // Order 1 puts the leaving handler ahead of the staying one, so the change is asked for while
    // a call is still due.
    AppLifecycleDispatcherExtensions::Add(dispatcher, leaving, 1);
    AppLifecycleDispatcherExtensions::Add(dispatcher, leaving, 0);  // Only the first registration counts.
    AppLifecycleDispatcherExtensions::Add(dispatcher, staying, 2);
    EXPECT_EQ(dispatcher.Count(), 2);
    dispatcher.EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
    EXPECT_EQ(leaving->count, 2);
    EXPECT_EQ(dispatcher.Count(), 1);
    EXPECT_FALSE(dispatcher.Contains(*leaving));
    EXPECT_EQ(calls, (std::vector<std::string>{"launch leaving", "launch staying"}));
}

}  // namespace
