/*
 * Checks how a row of level dots shows past, next and locked levels, and how the entrance
 * animation plays once. The fixture supplies five levels and the player's progress through the
 * shared services hub, then initialises the level service. Dots spawned from the template take
 * their state from those services, and the test reads which of their children are active and how
 * their scale changes over time.
 */
#include "app/register_types.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game_services/services_hub.h"
#include "level_world/widgets/menu_progress_level_item.h"
#include "support/engine_test.h"

namespace Drennick {
namespace {

using State = MenuProgressLevelItem::LevelState::State;

/// One group of five; the fourth is a sand level.
constexpr const char* fiveLevels = R"({"$type": "LevelsData", "levelsGroups": [{"id": "only", "levels": [
    {"id": "a"}, {"id": "b"}, {"id": "c", "LevelSpecialType": "Fire"},
    {"id": "d", "SpecialMechanicsType": "Sand"}, {"id": "e", "SpecialMechanicsType": "Mud"}]}]})";

struct MenuProgressLevelItemTest : EngineTest {
    MenuProgressLevelItemTest() {
        App::RegisterAllTypes(Types());
        Assets().AddText("Data/Levels/Data_Levels.json", fiveLevels);
        const auto hub = Kestro::Services::ServicesHub::Instance();
        // The level is counted from one and the dots from zero, so level 4 is the dot with index
        // 3. As the menu animation has not been shown, the dot before it counts as recently done
        // rather than done.
        hub->PlayerDataService()->SetCurrentLevel(4);
        hub->PlayerDataService()->SetWasMenuAnimationShown(false);
        hub->LevelService()->Initialize();
    }

    Ref<SceneObject> Item(int index) {
        const Ref<SceneObject> item = Spawn(R"({"include": "Templates/Gui/Parts/MenuLevelDot"})");
        item->GetComponent<MenuProgressLevelItem>()->Initialize(index, 3);
        return item;
    }

    static bool Shows(const Ref<SceneObject>& item, std::string_view path) {
        // Asks for the whole chain of parents, so a tick that is on under a hidden parent does not
        // count as shown. The path must exist, since the result of Find is used unchecked.
        return item->GetTransform()->Find(path)->GetObject()->ActiveInHierarchy();
    }
};

TEST_F(MenuProgressLevelItemTest, TheRowTicksOffThePastPulsesTheNextAndShowsWhatAwaits) {
    const std::vector<State> states{State::Done, State::Done, State::RecentlyDone, State::InProgress, State::Locked};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(MenuProgressLevelItem::GetState(index), states[index]) << index;

    const Ref<SceneObject> done = Item(1);
    EXPECT_TRUE(Shows(done, "Root/Done/Check"));
    EXPECT_FALSE(Shows(done, "Root/Content"));
    const Ref<SceneObject> recent = Item(2);
    EXPECT_TRUE(Shows(recent, "Root/Done"));
    EXPECT_FALSE(Shows(recent, "Root/Done/Check")) << "its tick is still to come";
    const Ref<SceneObject> next = Item(3);
    EXPECT_TRUE(Shows(next, "Root/Content"));
    EXPECT_FALSE(Shows(next, "Root/Done"));
    const auto picture = next->GetTransform()->Find("Root/Content")->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->AssetName(), "Sand") << "a sand level shows its mechanic";

    // The entrances come in turn: the recent one after 2/4 x 0.65 + 0.6 s, the next one after 3/4 + 0.6 s, each
    // swelling from 0.15 s later.
    RunFor(1.05f);
    EXPECT_EQ(recent->GetTransform()->LocalScale(), Vector3(1));
    RunFor(0.15f);
    EXPECT_GT(recent->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(next->GetTransform()->LocalScale(), Vector3(1));
    RunFor(0.35f);
    EXPECT_GT(next->GetTransform()->LocalScale().x, 1);

    RunFor(1);
    EXPECT_TRUE(Shows(recent, "Root/Done/Check"));
    EXPECT_TRUE(Kestro::Services::ServicesHub::Instance()->PlayerDataService()->WasMenuAnimationShown());
    // The played animation sets the shown flag, and with it the same index now reads as done.
    EXPECT_EQ(MenuProgressLevelItem::GetState(2), State::Done) << "the tick plays once";
}

}  // namespace
}  // namespace Drennick
