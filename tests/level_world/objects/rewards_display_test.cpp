/*
 * Plays two reward animations in simulated time and judges them by the object hierarchy they leave
 * behind. The star tests set a count on a row of three stars and look at which ones stay active.
 * The coin tests start a flight towards a counter and watch the coins as the counter's children,
 * from their creation to their removal.
 */
#include "app/register_types.h"
#include "level_world/objects/coins_flight_controller.h"
#include "level_world/objects/stars_handler.h"
#include "support/engine_test.h"

namespace Drennick {
namespace {

// Registering in this base constructor means the types are known before the derived coin fixture
// spawns its screen.
struct RewardsDisplayTest : EngineTest {
    RewardsDisplayTest() { App::RegisterAllTypes(Types()); }
};

// "$star" is a placeholder that the test replaces with a template path before spawning; it is not
// a path itself.
constexpr const char* threeStars = R"({
    "rect": {"size": [900, 300]}, "Canvas": {},
    "StarsHandler": {"starsRoot": "Stars", "stars": ["Stars/First", "Stars/Second", "Stars/Third"]},
    "children": {"Stars": {"rect": {"anchor": [0, 0, 1, 1]}, "CanvasGroup": {}, "children": {
        "First": {"include": "$star"}, "Second": {"include": "$star"}, "Third": {"include": "$star"}
    }}}
})";

// The controller switches the inner "Star" child, not this root, so a lost star keeps its place in
// the row. The test therefore looks at paths such as "Stars/First/Star".
constexpr const char* oneStar = R"({
    "rect": {"size": [200, 200]}, "StarController": {"activeState": "Star", "emission": "Star/Flash"},
    "children": {"Star": {"rect": {"anchor": [0, 0, 1, 1]}, "Image": {},
        "children": {"Flash": {"rect": {"anchor": [0, 0, 1, 1]}, "Image": {}}}}}
})";

TEST_F(RewardsDisplayTest, LostStarsFallAwayAndComeBackWithABetterResult) {
    // The counts are set one after another on the same screen, and the last one decides the
    // result: {1, 3} ends with all three stars, {2, 1} with the first alone.
    struct Case {
        std::vector<int> calls;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases{
        {{3}, {true, true, true}},    {{2}, {true, true, false}},     {{1}, {true, false, false}},
        {{1, 3}, {true, true, true}}, {{1, 1}, {true, false, false}}, {{2, 1}, {true, false, false}},
    };
    Assets().AddText("Spawned/Star.json", oneStar);
    for (const Case& c : cases) {
        std::string json = threeStars;
        // Replaces one placeholder per pass, 5 being the length of "$star". The loop ends because
        // the inserted path does not contain the placeholder.
        for (std::size_t at; (at = json.find("$star")) != json.npos;) json.replace(at, 5, "Spawned/Star");
        const Ref<SceneObject> screen = Spawn(json);
        const auto handler = screen->GetComponent<StarsHandler>();
        EXPECT_FALSE(screen->GetTransform()->Find("Stars")->GetObject()->ActiveSelf());
        for (const int count : c.calls) {
            handler->SetStars(count);
            RunFor(0.5f);
        }
        // The exact comparison of the scale below needs the animation to be at rest, not merely
        // close to its end.
        RunFor(2.5f);
        EXPECT_TRUE(screen->GetTransform()->Find("Stars")->GetObject()->ActiveSelf());
        EXPECT_EQ(screen->GetTransform()->Find("Stars")->LocalScale(), Vector3(1)) << "the root bounced back";
        std::vector<bool> shown;
        for (const char* name : {"Stars/First/Star", "Stars/Second/Star", "Stars/Third/Star"}) {
            shown.push_back(screen->GetTransform()->Find(name)->GetObject()->ActiveSelf());
        }
        EXPECT_EQ(shown, c.shown) << "after " << ::testing::PrintToString(c.calls);
        Destroy(screen);
        RunFrames(1);
    }
}

struct CoinsFlightTest : RewardsDisplayTest {
    CoinsFlightTest() {
        // The coin template is inactive, so it does not show itself; its five copies become
        // children of the counter. The two flight phases last 0.3 s and 0.5 s, which fits the 1 s
        // the tests allow.
        screen = Spawn(R"({"rect": {"size": [1080, 1920]}, "Canvas": {},
            "CoinsFlightController": {"targetRoot": "Counter", "coinTemplate": "Coin", "flightOutTime": 0.3,
                "flightTime": 0.5, "scaleTime": 0.2, "flyingCoinsCount": 5, "movementRandomSide": 80},
            "children": {
                "Counter": {"rect": {"anchor": [0.5, 1], "position": [0, -100]}},
                "Start": {"rect": {"position": [0, -300]}},
                "Coin": {"active": false, "rect": {"size": [60, 60]}, "Image": {}}
            }})");
        flight = screen->GetComponent<CoinsFlightController>();
        counter = screen->GetTransform()->Find("Counter");
    }

    Ref<SceneObject> screen;
    Ref<CoinsFlightController> flight;
    Ref<Transform> counter;
};

TEST_F(CoinsFlightTest, CoinsBurstFromTheStartAndLandOnTheTarget) {
    int finished = 0;
    flight->ProcessCoinsAnimation(screen->GetTransform()->Find("Start"), {this, [&] { ++finished; }});
    EXPECT_TRUE(flight->IsAnimating());
    ASSERT_EQ(counter->ChildCount(), 5);
    EXPECT_EQ(counter->GetChild(4)->GetObject()->Name(), "Coin4");
    // The coins are children of the target, so the length of a local position is the distance
    // still to go.
    const float away = glm::length(counter->GetChild(0)->LocalPosition());
    // At 0.6 s the outward burst of 0.3 s is over, and the coin must have covered more than 40% of
    // this distance.
    RunFor(0.6f);
    EXPECT_LT(glm::length(counter->GetChild(0)->LocalPosition()), away * 0.6f) << "on its way";
    RunFor(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(flight->IsAnimating());
    EXPECT_EQ(counter->ChildCount(), 0) << "the coins are gone";
}

TEST_F(CoinsFlightTest, ASecondFlightEndsTheFirstAtOnce) {
    const Ref<Transform> start = screen->GetTransform()->Find("Start");
    flight->ProcessCoinsAnimation(start);
    RunFor(0.2f);
    const Ref<Transform> first = counter->GetChild(0);
    flight->ProcessCoinsAnimation(start);
    // One frame lets the first flight's coins go. Five children then mean a replaced flight, where
    // two running side by side would give ten.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(counter->ChildCount(), 5);
    RunFor(1);
    EXPECT_EQ(counter->ChildCount(), 0);
}

}  // namespace
}  // namespace Drennick
