/*
 * Checks how the game starts: the initialization queue, the service locator, groups of SDKs, the
 * scheduler and singletons, with the CSV and version formats at the end. Step and Sdk are small
 * services with a chosen outcome, and ClosedAbTests turns the game off, so each path through the
 * queue can be forced. Services often answer later than they are asked, so tests run frames before
 * they look at the results. StartupTest counts completions and scheduled calls in ticks.
 */
#include <thread>

#include "framework/build/csv_reader.h"
#include "framework/contracts/ab_test_data.h"
#include "framework/contracts/ab_testing.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/scheduler/scheduler.h"
#include "framework/services.h"
#include "framework/services/statistics_manager.h"
#include "framework/services/system_popup_service.h"
#include "framework/singletons/singleton_behaviour.h"
#include "framework/startup/initialization_queue.h"
#include "framework/startup/services_initializer.h"
#include "platform/native/plugins.h"
#include "support/engine_test.h"

namespace {

using namespace Modules::General;
using testing::ElementsAre;
using Status = InitializationStatus;

// Each pair of arguments makes a separate type, so several steps can be registered side by side.
// Order decides the place in the queue, not the order in which they are added.
template <int Order, Status Outcome>
struct Step : Object, IInitializableService {
    static InitQueueServiceAttribute InitQueueService() { return {Order, {&typeid(Step)}}; }

    void InitializeService(Ioc::IServiceContainer& container, Callback<> onComplete, ErrorCallback onError) override {
        // A service must not be found in the container before it has answered.
        EXPECT_FALSE(container.GetService<Step>());
        // Copies the callbacks, because the parameters are gone by the time the answer runs.
        const auto answer = [=, this] { Outcome == Status::Success ? onComplete() : onError(this, Outcome); };
        // Posting delays the answer, so the queue has to wait for it instead of relying on a
        // result before this method returns.
        Runtime::Current().Post({this, answer});
    }
};

struct Sdk : Object, IInitializable {
    Sdk(bool isAsync, bool throws) : isAsync(isAsync), throws(throws) {}
    bool IsAsyncInitializationEnabled() const override { return isAsync; }
    void PreInitialize() override {}
    void SetUserConsent(bool value) override { hasConsent = value; }
    void Initialize() override {
        // Leaves before the event is raised, so the group must turn the exception itself into a
        // failure.
        if (throws) throw IoError("no network");
        OnServiceInitialized.Raise(this, Status::Success);
    }

    bool isAsync;
    bool throws;
    bool hasConsent = false;
};

/// Says that the game is not enabled for this player.
struct ClosedAbTests : Object, IAbTestService {
    bool IsReady() const override { return true; }
    Records TestsData() const override { return {}; }
    void SetTestsData(const Records&) override {}
    bool ShouldUseTestUrl() const override { return false; }
    void SetShouldUseTestUrl(bool) override {}
    std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const override { return nullptr; }
    std::string GetDefaultGroupName() const override { return {}; }
    std::string CurrentGroupName() const override { return {}; }
    std::shared_ptr<IAbTestData> GetTestData(std::type_index) override {
        // The same closed data is given for whatever type is asked for.
        const auto closed = std::make_shared<RemoteAvailabilityAbTestData>();
        closed->IsApplicationEnabled = false;
        return closed;
    }
    std::shared_ptr<IAbTestServiceData> LoadServiceData() override { return nullptr; }
    void SetManifest(std::shared_ptr<IAbTestManifestModel>, const std::string&, const DataValue&,
                     const std::string&) override {}
    void ResetAbTestData() override {}
};

struct Only : SingletonBehaviour<Only> {};

struct StartupTest : EngineTest {
    void Tick() { ++ticks; }
    // Builds a new callback each time. Two of them compare as equal, which lets UnscheduleMethod
    // find what ScheduleMethod was given.
    Callback<> Ticker() { return {this, &StartupTest::Tick}; }

    int ticks = 0;
};

TEST_F(StartupTest, TheQueueStartsInOrderPassesAWarningAndStopsOnAFailure) {
    std::vector<std::string> started;
    std::vector<Status> errors;
    InitializationQueue& queue = InitializationQueue::Instance();
    // Six characters are enough to tell the steps apart, for example Step<1.
    queue.OnServicePreInit.Add(this, [&](Ref<Object> service) { started.push_back(service->Describe().substr(0, 6)); });
    queue.AddService<Step<4, Status::Success>>().AddService<Step<3, Status::Failed>>();
    queue.AddService<Step<1, Status::Success>>().AddService<Step<2, Status::Warning>>();
    // The object lacks the component, so this service is logged and skipped: it appears neither in
    // started nor in errors.
    queue.AddService<Scheduler>(SceneObject::Create("WithoutScheduler"));
    queue.SetOnComplete(Ticker()).SetOnError({this, [&](Ref<Object>, Status status) { errors.push_back(status); }});
    // Only offers no InitQueueService, and the refusal comes when it is added, not when the queue
    // runs.
    EXPECT_THROW(queue.AddService<Only>(), ArgumentError);

    queue.Apply();
    // More frames than the steps need, so a fourth step started by mistake would show up.
    RunFrames(10);

    EXPECT_THAT(started, ElementsAre("Step<1", "Step<2", "Step<3"));
    EXPECT_THAT(errors, ElementsAre(Status::Warning, Status::Failed));
    // A warning is reported but the service is still registered, while the failed one is not.
    EXPECT_TRUE((Services::GetService<Step<2, Status::Warning>>()));
    EXPECT_FALSE((Services::GetService<Step<3, Status::Failed>>()));
    EXPECT_TRUE(WasLogged("Modules.General.Scheduler cannot be created"));
    EXPECT_EQ(ticks, 0);
}

TEST_F(StartupTest, AGameThatIsNotEnabledStopsAtItsPopup) {
    std::vector<std::string> popups;
    Platform::NativeClasses::Get().DefineVoid(Platform::activityClass, "ZoActivityShowPopup", [&](const auto& args) {
        popups.push_back(args.at(0).template As<std::string>());
    });
    // Registered before the queue runs, because the availability check has to find the closed data
    // there.
    Services::CreateServiceSingleton<IAbTestService, ClosedAbTests>(std::make_shared<ClosedAbTests>());
    std::vector<Status> errors;
    InitializationQueue::Instance()
        .AddService<SystemPopupService>()
        .AddService<RemoteAvailabilityService>()
        .AddService<Step<4, Status::Success>>()
        .SetOnComplete(Ticker())
        .SetOnError({this, [&](Ref<Object>, Status status) { errors.push_back(status); }})
        .Apply();
    RunFrames(3);

    EXPECT_THAT(popups, ElementsAre("Error"));
    EXPECT_THAT(errors, ElementsAre(Status::Failed));
    // The failed check ends the queue before this step gets its turn.
    EXPECT_FALSE((Services::GetService<Step<4, Status::Success>>()));
    EXPECT_EQ(ticks, 0);
}

TEST_F(StartupTest, TheLocatorKeepsWhatItFoundFirst) {
    const auto statistics = std::make_shared<StatisticsManager>();
    // A miss is not remembered, so the same call can succeed further down.
    EXPECT_FALSE(Services::StatisticsManager());
    Services::CreateServiceSingleton<IStatisticsManager, SystemPopupService>(statistics);
    EXPECT_EQ(Services::Container().Count(), 3);

    Ioc::ServiceFluentDescriptor descriptor =
        *Services::CreateService<IStatisticsManager, StatisticsManager>(statistics);
    descriptor.AsSingleton();
    EXPECT_EQ(Services::StatisticsManager(), statistics.get());
    EXPECT_TRUE(Services::Container().RemoveService(descriptor));
    EXPECT_FALSE(Services::GetService<IStatisticsManager>());
    // The locator holds on to its first find, so this still answers after the removal, whereas
    // GetService asks the container again. The local shared pointer keeps the object alive.
    EXPECT_EQ(Services::StatisticsManager(), statistics.get());
}

TEST_F(StartupTest, StatisticsLiveInTheStoreAndTellANewLevelOnceItIsStored) {
    StatisticsManager statistics;
    std::vector<int> stored;
    statistics.OnCurrentLevelChanged.Add(
        this, [&](int) { stored.push_back(CustomPlayerPrefs::GetInt("current_level_number")); });
    EXPECT_TRUE(statistics.IsMusicEnabled() && statistics.IsSoundEnabled() && statistics.IsVibrationEnabled());
    statistics.SetCurrentLevelNumber(1);
    statistics.SetCurrentLevelNumber(4);
    statistics.SetCurrentLevelNumber(4);
    // Setting 1 changes nothing because it is the starting level, and the second 4 repeats the
    // first, so only one event is left.
    EXPECT_THAT(stored, ElementsAre(4));

    CustomPlayerPrefs::SetInt("settings_sound_state", 2);
    // Sound is on when nothing is stored, but a stored 2 does not count as on.
    EXPECT_FALSE(statistics.IsSoundEnabled());
    statistics.SetCountryCode("CH");
    EXPECT_FALSE(statistics.IsLocatedInChina());
    statistics.SetCountryCode("ch");
    EXPECT_TRUE(statistics.IsLocatedInChina());
}

TEST_F(StartupTest, AGroupReportsOnceOnTheMainLoopAndAFailureSticks) {
    ServicesInitializer group;
    std::vector<Status> results;
    group.OnInitialized.Add(this, [&](Status status) { results.push_back(status); });
    Slot<UserConsentSource>().HasUserConsent = {this, [] { return true; }};
    const auto sdk = std::make_shared<Sdk>(false, false);

    // An empty group has nothing to wait for and reports None at once.
    group.Initialize({});
    group.Initialize({sdk, std::make_shared<Sdk>(true, false)});
    // The second group has not reported yet, although one of its two members needs no waiting.
    EXPECT_THAT(results, ElementsAre(Status::None));
    RunFrames(4);
    // One member throws and the other succeeds. The group reports once, and the success does not
    // hide the failure.
    group.Initialize({std::make_shared<Sdk>(true, true), std::make_shared<Sdk>(false, false)});
    RunFrames(4);

    EXPECT_TRUE(sdk->hasConsent);
    EXPECT_THAT(results, ElementsAre(Status::None, Status::Success, Status::Failed));
}

TEST_F(StartupTest, ARepeatingCallKeepsItsSurplusAndSurvivesBeingRescheduled) {
    const Ref<IScheduler> scheduler = Scheduler::Instance();
    scheduler->ScheduleMethod(this, Ticker(), 1);
    scheduler->UnscheduleMethod(this, Ticker());
    scheduler->ScheduleMethod(this, Ticker(), 1);
    // Scheduling the same method again replaces its interval, so 1/64 applies and not 1.
    scheduler->ScheduleMethod(this, Ticker(), 1.0f / 64);

    // This frame is worth four intervals of 1/64, but a method runs at most once per frame. The
    // other three calls are paid out over the following frames even though no time passes in them,
    // giving 4 in all. Both fractions are exact in binary, so no rounding disturbs the count.
    runtime.RunFrame(1.0f / 16);
    EXPECT_EQ(ticks, 1);
    for (int i = 0; i < 10; ++i) runtime.RunFrame(0);
    EXPECT_EQ(ticks, 4);

    scheduler->PauseAllMethodForTarget(this);
    RunFrames(5);
    EXPECT_EQ(ticks, 4);
}

TEST_F(StartupTest, OneShotsComeFromAnyThreadAndOutliveTheirKeyButNotTheirOwner) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    // Here doomed is only the key and the fixture owns the callback, so the call still happens
    // after doomed is destroyed.
    std::thread([&] { Scheduler::Instance()->CallMethodWithDelay(doomed, Ticker(), 0); }).join();
    // Here doomed owns the callback, so its destruction cancels the call and the 100 is not added.
    Scheduler::Instance()->CallMethodWithDelay(this, {doomed, [this] { ticks += 100; }}, 0);
    // A call without a key is not carried out, which leaves a single tick in total.
    Scheduler::Instance()->CallMethodWithDelay(nullptr, Ticker(), 0);
    DestroyImmediate(doomed);
    RunFrames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(StartupTest, ASingletonIsMadeOnDemandButNeverAfterItsEnd) {
    // This lookup does not create the singleton, unlike Instance below.
    EXPECT_FALSE(Only::InstanceIfExist());
    EXPECT_EQ(Only::Instance()->GetObject()->Path(), "AutoSingletons/Only");
    DestroyImmediate(Only::Instance()->GetObject());
    // Once destroyed it is not made again, so callers have to expect an empty reference.
    EXPECT_FALSE(Only::Instance());
}

TEST_F(StartupTest, CsvFieldsAndVersionsFollowTheirFormats) {
    // A comma at the end of the line stays in the last field instead of opening an empty one.
    EXPECT_THAT(CSVReader::SplitCsvLine(",a,b,"), ElementsAre("", "a", "b,"));
    // The helper wraps the JSON so that the comma inside it does not split the field.
    EXPECT_THAT(CSVReader::SplitCsvLine("k," + CSVReader::GetJsonStringWithCsvFormat(R"({"a":1,b})")),
                ElementsAre("k", R"({"a":1,b})"));
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a,b\nx [@comment]\nc");
    // Each dimension is one larger than the kept data: two columns and, without the comment row,
    // two rows.
    EXPECT_EQ(std::pair(grid.size(), grid[0].size()), std::pair(3ul, 3ul));
    // The column comes first and the row second.
    EXPECT_EQ(grid[0][1], "c");

    AbTestPopupData popup;
    for (const char* text : {"", "1", "1.", "1.-2", "1.2.3.4.5"}) {
        EXPECT_THROW(popup.SetAttPopupTargetIosVersion(text), FormatError) << text;
    }
    popup.SetAttPopupTargetIosVersion("1.0.0");
    EXPECT_TRUE(popup.IsShowGdprPopup());
    // As 1.0 ranks below 1.0.0, the missing part alone switches from the GDPR popup to the ATT
    // one.
    popup.SetAttPopupTargetIosVersion("1.0");
    EXPECT_TRUE(popup.IsShowAttPopup());
}

}  // namespace
