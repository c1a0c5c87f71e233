/*
 * Checks single widgets without a UI manager: money text, paging, a rewarded video button, a level
 * map, flying coins and the loader. OnCanvas() puts a widget described in JSON under a fresh
 * canvas, while the loader is instantiated from its own template. Tests call the widget or raise
 * its events, run time forward and read the outcome from the scene objects. The advertising
 * service and the map's delegate are small scripted ones, so a test decides what the widget is
 * told.
 */
#include "app/register_types.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/services.h"
#include "support/engine_test.h"
#include "support/scripted_ads.h"
#include "ui/screens/loader_screen.h"
#include "ui/widgets/ads/single_rewarded_video_button.h"
#include "ui/widgets/money/money_format.h"
#include "ui/widgets/money/money_widget.h"
#include "ui/widgets/paging/horizontal_scroll.h"
#include "ui/widgets/progress/progress_map.h"

namespace Modules::UiKit {
namespace {

using General::AdActionResultType;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        App::RegisterAllTypes(Types());
        Screen::SetSize(1080, 1920);
    }

    // Spawns a camera with a Gui canvas below it and hangs the described object under Gui. What
    // comes back is the widget's own root, not the canvas.
    Ref<SceneObject> OnCanvas(const std::string& json) {
        const Ref<SceneObject> canvas = Spawn(R"({"Camera": {}, "children": {"Gui": {"rect": {},
                                                 "Canvas": {"camera": "/"}}}})");
        return Spawn(json, canvas->GetTransform()->Find("Gui"));
    }
};

TEST(MoneyFormatTest, LongAmountsAreShortenedByThousands) {
    using Kestro::Gui::MoneyFormat::ToAbbreviatedString;
    // The second value is the digit count from which shortening starts: with 6, 12345 stays whole
    // and 123456 becomes 123.5K. One decimal is kept by rounding and dropped when it is zero, so
    // 1960 gives "2K" while 1950 still gives "1.9K". Negative amounts stay as they are, however
    // long.
    const std::vector<std::tuple<std::int64_t, int, std::string>> cases{
        {999, 0, "999"},    {1000, 0, "1K"},           {1500, 0, "1.5K"},   {1950, 0, "1.9K"},
        {1960, 0, "2K"},    {1234, 0, "1.2K"},         {12345, 6, "12345"}, {123456, 6, "123.5K"},
        {1000000, 0, "1M"}, {-5000000, 0, "-5000000"}, {0, 0, "0"},         {2500000000000, 0, "2.5T"}};
    for (const auto& [number, startDigits, text] : cases)
        EXPECT_EQ(ToAbbreviatedString(number, startDigits), text) << number << " from " << startDigits;
}

TEST_F(WidgetsTest, ASwipeTurnsThePageOnlyPastTheThreshold) {
    // The viewport fills the 600 wide root, so each page turned moves the left padding by 600. The
    // very high scrollSpeed lets the content arrive within the three frames that swipe() runs.
    // Page and Dot are inactive because they serve as templates.
    const Ref<SceneObject> root = OnCanvas(R"({"rect": {"size": [600, 400]},
        "HorizontalScroll": {"dragThreshold": 100, "scrollSpeed": 100000, "viewport": "Viewport",
                             "contentTemplate": "Page", "paginationDots": "Dots"},
        "children": {
          "Viewport": {"rect": {"anchor": [0, 0, 1, 1]}, "HorizontalLayoutGroup": {}},
          "Page": {"active": false, "rect": {}},
          "Dots": {"rect": {}, "HorizontalLayoutGroup": {}, "PaginationDots": {"dotTemplate": "Dots/Dot", "activeDot": "Dots/Marker"},
                   "children": {"Dot": {"active": false, "rect": {"size": [20, 20]}}, "Marker": {"rect": {}}}}}})");
    const Ref<HorizontalScroll> scroll = root->GetComponent<HorizontalScroll>();
    const Ref<HorizontalLayoutGroup> viewport =
        root->GetTransform()->Find("Viewport")->GetComponent<HorizontalLayoutGroup>();
    scroll->Initialize(3);
    // Sends only the start and the end of a drag, with no moves between, and returns the left
    // padding afterwards: 0, -600 and -1200 stand for the first, second and third page.
    const auto swipe = [&](float dx) {
        scroll->OnBeginDrag({.position = {500, 500}});
        scroll->OnEndDrag({.position = {500 + dx, 500}});
        RunFrames(3);
        return viewport->GetPadding().left;
    };
    EXPECT_EQ(swipe(60), 0) << "a short swipe to the right stays";
    EXPECT_EQ(swipe(-60), 0) << "a short swipe to the left stays";
    EXPECT_EQ(swipe(-150), -600);
    EXPECT_EQ(swipe(-150), -1200);
    EXPECT_EQ(swipe(-150), -1200) << "the last page stays";
    EXPECT_EQ(swipe(150), -600);

    scroll->Initialize(2);
    // Going from 3 pages to 2 keeps the third object but switches it off, and scrolling starts
    // over at the first page.
    EXPECT_EQ(scroll->Childs().size(), 3u);
    EXPECT_FALSE(scroll->Childs()[2]->GetObject()->ActiveSelf());
    EXPECT_EQ(viewport->GetPadding().left, 0);
}

TEST_F(WidgetsTest, ARewardedButtonCountsDownWhileNoVideoIsReadyAndStartsAgainFromNine) {
    const auto scripted = std::make_shared<ScriptedAds>();
    // The service holds the same object, so changing result through this reference decides how
    // later requests end.
    ScriptedAds& ads = *scripted;
    ads.result = AdActionResultType::NotAvailable;
    General::Services::CreateServiceSingleton<General::IAdvertisingManager>(
        General::Ioc::ServiceRef<General::IAdvertisingManager>(scripted));
    const Ref<SceneObject> root = OnCanvas(R"({"rect": {"size": [400, 150]}, "Image": {}, "Button": {},
        "SingleRewardedVideoButton": {"rewardButton": ".", "videoImageComponent": "Video", "advertisingLoaderComponent": "Loader",
                                      "counter": "Loader/Counter"},
        "children": {"Video": {"rect": {}}, "Loader": {"rect": {}, "children": {"Counter": {"rect": {}, "Text": {}}}}}})");
    const Ref<SingleRewardedVideoButton> button = root->GetComponent<SingleRewardedVideoButton>();
    const Ref<Text> counter = root->GetTransform()->Find("Loader/Counter")->GetComponent<Text>();
    std::vector<AdActionResultType> results;
    button->OnRewardedVideoShown.Add(this, [&](AdActionResultType result) { results.push_back(result); });
    button->Initialize("segment_skip");

    root->GetComponent<Button>()->Clicked.Raise();
    root->GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(ads.videos.size(), 1u) << "one request a frame";
    EXPECT_TRUE(root->GetTransform()->Find("Loader")->GetObject()->ActiveSelf());
    EXPECT_EQ(counter->GetText(), "9");

    // Every frame it tries again, and the countdown goes on.
    ads.result = AdActionResultType::Error;
    // Three whole seconds take the counter from 9 to 6; the extra half keeps the check away from
    // the moment at which the number changes.
    RunFor(3.5f);
    EXPECT_EQ(counter->GetText(), "6");
    // A loose bound: a request in every frame adds up to more than 100 in 3.5 seconds, and an
    // exact count would tie the test to the frame rate.
    EXPECT_GT(ads.videos.size(), 100u);

    ads.result = AdActionResultType::Success;
    RunFrames();
    // Only the last result is compared, which leaves open how the failed tries are reported.
    EXPECT_EQ(results.back(), AdActionResultType::Success);
    EXPECT_EQ(counter->GetText(), "9") << "the reset shows the new number";
    EXPECT_TRUE(root->GetTransform()->Find("Video")->GetObject()->ActiveSelf());
    EXPECT_FALSE(root->GetTransform()->Find("Loader")->GetObject()->ActiveSelf());
    const std::size_t requests = ads.videos.size();
    RunFor(1);
    EXPECT_EQ(ads.videos.size(), requests) << "no longer waiting";
}

TEST_F(WidgetsTest, PlayingTheMapAgainReplacesItsMarkers) {
    // Answers for a player on level 23, with one kind and one look for all levels. look is filled
    // in once the scene is built, because it refers to objects in that scene.
    struct Levels : IProgressMapDelegate {
        int StartLevelIndex() const override { return 0; }
        int CurrentLevelIndex() const override { return 23; }
        int GetKindByLevelIndex(int) const override { return 0; }
        ProgressMapData GetMapDataByKind(int) const override { return look; }
        ProgressMapData look;
    };
    const Ref<SceneObject> root =
        OnCanvas(R"({"rect": {}, "ProgressMap": {"background": "Plate", "container": "Row", "isAutoplayOn": false},
        "children": {"Plate": {"rect": {}, "Image": {}}, "Row": {"rect": {}},
                     "Done": {"active": false, "rect": {}, "ProgressMapItem": {}},
                     "Here": {"active": false, "rect": {}, "ProgressMapItem": {}},
                     "Ahead": {"active": false, "rect": {}, "ProgressMapItem": {}}}})");
    const auto levels = std::make_shared<Levels>();
    levels->look.CompleteState = root->GetTransform()->Find("Done")->GetObject();
    levels->look.CurrentState = root->GetTransform()->Find("Here")->GetObject();
    levels->look.IncompleteState = root->GetTransform()->Find("Ahead")->GetObject();
    const Ref<ProgressMap> map = root->GetComponent<ProgressMap>();
    map->Init(levels);

    map->Play();
    RunFor(0.1f);
    map->Play();  // Still popping.
    RunFor(1);
    const Ref<Transform> row = root->GetTransform()->Find("Row");
    // Ten markers and not twenty: the second Play() replaces those the first had begun to place.
    // The size is asserted because names[9] is read below.
    ASSERT_EQ(row->Children().size(), 10u);
    std::vector<std::string> names;
    for (const Ref<Transform>& marker : row->Children()) names.push_back(marker->GetObject()->Name());
    // With ten levels to a row and the start at 0, level 23 falls in the row of 20 to 29, at index
    // 23 % 10 = 3. Finished levels fill the places before it and coming ones the places after it.
    EXPECT_EQ(names[2], "Done");
    EXPECT_EQ(names[3], "Here");
    EXPECT_EQ(names[4], "Ahead");
    EXPECT_EQ(names[9], "Ahead");
}

TEST_F(WidgetsTest, ANewBurstOfCoinsTakesTheOldOnesAway) {
    // A burst lasts about one second, 0.5 to appear and 0.5 to fly. The text "many" cannot be read
    // as a number, and the widget must then count 0.
    const Ref<SceneObject> root = OnCanvas(R"({"rect": {},
        "MoneyWidget": {"moneyText": "Amount", "currencyIcon": "Icon", "flightSoundPlayer": "Sound", "visualMoneyTemplate": "Coin",
                        "visualMoneyCount": 4, "appearDuration": 0.5, "flightDuration": 0.5},
        "children": {"Amount": {"rect": {}, "Text": {"text": "many"}}, "Icon": {"rect": {"size": [50, 50]}, "Image": {}},
                     "Sound": {"UiSoundPlayer": {}}, "Coin": {"active": false, "rect": {}, "Image": {}},
                     "From": {"position": [0, -5, 0]}}})");
    const Ref<MoneyWidget> widget = root->GetComponent<MoneyWidget>();
    EXPECT_EQ(widget->MoneyCount(), 0) << "no number";
    int starts = 0;
    int ends = 0;
    widget->OnFlightStart.Add(this, [&] { ++starts; });
    widget->OnFlightEnd.Add(this, [&] { ++ends; });
    // Coins are found by name among the root's children. The template is called Coin as well, but
    // it is inactive, so ActiveSelf() keeps it out of the count.
    const auto coins = [&] {
        return std::ranges::count_if(root->GetTransform()->Children(), [](const Ref<Transform>& child) {
            return child->GetObject()->Name() == "Coin" && child->GetObject()->ActiveSelf();
        });
    };

    widget->CreateVisualMoney(root->GetTransform()->Find("From"));
    // Still within the 0.5 seconds of appearing, so the next call cuts the first burst off before
    // its flight can end. That is why two starts are matched by a single end.
    RunFor(0.3f);
    widget->CreateVisualMoney(root->GetTransform()->Find("From"));
    RunFrames();
    // Four and not eight: the coins of the first burst are gone although their time was not up.
    EXPECT_EQ(coins(), 4);
    RunFor(1.5f);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, TheLoaderCoversUntilItHasFadedOutWithOrWithoutASplashPicture) {
    const Ref<LoaderScreen> loader =
        Instantiate(Assets().LoadTemplate("Templates/System/Loader"))->GetComponent<LoaderScreen>();
    int hides = 0;
    loader->OnLoaderHide.Add(this, [&] { ++hides; });
    const auto isShown = [&](const char* part) {
        return loader->GetTransform()->Find(part)->GetObject()->ActiveSelf();
    };
    loader->Show();
    EXPECT_TRUE(isShown("Back"));
    EXPECT_TRUE(isShown("Splash"));
    EXPECT_TRUE(isShown("Spinner"));

    loader->Hide();
    // Hide() only begins the fade. After 0.1 seconds the back is still active and no notice has
    // come; after 0.6 in all the parts are off and the notice has come once.
    RunFor(0.1f);
    EXPECT_EQ(hides, 0) << "still fading";
    EXPECT_TRUE(isShown("Back"));
    RunFor(0.5f);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(isShown("Back"));
    EXPECT_FALSE(isShown("Spinner"));
}

TEST_F(WidgetsTest, TheLoaderSizesItsSplashAsTheHelperThatLoadedIt) {
    // Replaces the fixture's 1080 by 1920 before the loader is made and shown, so the splash is
    // measured against a square screen of 400.
    Screen::SetSize(400, 400);
    const Ref<LoaderScreen> loader =
        Instantiate(Assets().LoadTemplate("Templates/System/Loader"))->GetComponent<LoaderScreen>();
    loader->Show();
    const Ref<LayoutElement> splash = loader->GetTransform()->Find("Splash")->GetComponent<LayoutElement>();
    // Without a texture the size below would say nothing about the picture, so the test stops here
    // if none was loaded.
    ASSERT_TRUE(loader->GetTransform()->Find("Splash")->GetComponent<RawImage>()->GetTexture());
    EXPECT_EQ(Vector2(splash->PreferredWidth(), splash->PreferredHeight()), Vector2(400)) << "shrunk to the screen";
}

}  // namespace
}  // namespace Modules::UiKit
