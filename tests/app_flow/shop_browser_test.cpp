/*
 * Runs the skin browser's template on a canvas and checks how items are spread over pages, how
 * drags turn the pages and how a single item is scrolled to. A test fills the strip with Init,
 * lets it settle for a second, then acts and reads back the cells, the scroll position and the
 * page shown by the dots. The position runs from 0 on the first page to 1 on the last, so the
 * middle one of three pages lies at 0.5.
 */
#include "app/register_types.h"
#include "app_flow/collection/shop_tabs_handler.h"
#include "support/engine_test.h"

namespace Kestro::Gui {
namespace {

using Services::InventoryItem;
using Services::InventoryItemType;
using Services::PlumberSkinType;

/// The skin browser, on a canvas of its own.
class ShopBrowserTest : public EngineTest {
protected:
    ShopBrowserTest() {
        App::RegisterAllTypes(Types());
        const Ref<SceneObject> canvas = Spawn(R"({"layer": "UI", "rect": {}, "Canvas": {}})");
        browser = Instantiate(Assets().LoadTemplate("Templates/Gui/Parts/ShopBrowser"), canvas->GetTransform());
        scroll = browser->GetComponent<ShopItemsScroll>();
        view = browser->GetTransform()->Find("View");
        RunFrames();
    }

    /// `known` unlocked plumbers, then locked ones up to `count`.
    static Services::ShopItems Plumbers(int count, int known) {
        Services::ShopItems items;
        for (int i = 0; i < count; ++i) {
            // The skin is the index plus one, so no two items of a list share a skin.
            auto item = std::make_shared<Services::ShopItem>(
                InventoryItem(InventoryItemType::Plumber, static_cast<PlumberSkinType>(i + 1), true));
            item->IsUnlocked = i < known;
            items.push_back(item);
        }
        return items;
    }

    float Position() const { return view->GetComponent<ScrollRect>()->HorizontalNormalizedPosition(); }
    int Page() const { return browser->GetTransform()->Find("Dots")->GetComponent<PagesHandler>()->CurrentPage(); }
    float StripWidth() const { return view->Find("Strip")->GetComponent<RectTransform>()->GetRect().width; }

    /// A drag that moves the strip `pixels` to the left over `seconds`.
    void Swipe(float pixels, float seconds) {
        // The drag is played without a pointer: the handler is told of its beginning and end, and
        // the scroll position is set by hand in between. The handler has to hear of the beginning
        // before the strip moves, and frames must pass during the drag, since its speed decides
        // what happens at the end.
        const Ref<ScrollRectHandler> handler = view->GetComponent<ScrollRectHandler>();
        handler->OnBeginDrag({});
        const float start = Position();
        // Counts 60 frames to a second: 0.3 s gives 18 frames and 0.08 s gives round(4.8) = 5. At
        // least one frame keeps the division below valid.
        const int frames = std::max(1, Mathf::RoundToInt(seconds * 60));
        for (int frame = 1; frame <= frames; ++frame) {
            // Each position is worked out from the start and not from the last frame, so errors do
            // not add up and the last frame lands on the full distance. A swipe of 0.4 of the
            // strip's width from 0.5 ends at 0.9, nearer to the last page at 1 than to the middle
            // one.
            view->GetComponent<ScrollRect>()->SetHorizontalNormalizedPosition(
                start + pixels / StripWidth() * static_cast<float>(frame) / static_cast<float>(frames));
            RunFrames();
        }
        handler->OnEndDrag({});
    }

    Ref<SceneObject> browser;
    Ref<ShopItemsScroll> scroll;
    Ref<Transform> view;
};

TEST_F(ShopBrowserTest, ItemsFillPagesOfNineAndLockedOnesLookUnknown) {
    // Ten items make pages of 9 and 1, so the second page has one filled cell and the rest of its
    // cells hold no item.
    scroll->Init(Plumbers(10, 10));
    RunFor(1);
    ASSERT_EQ(scroll->ActiveGrids().size(), 2u);
    const auto& second = scroll->ActiveGrids()[1]->AvailableItems();
    EXPECT_TRUE(second[0]->Item());
    for (std::size_t i = 1; i < second.size(); ++i) EXPECT_FALSE(second[i]->Item()) << i;
    EXPECT_TRUE(view->GetComponent<ScrollRect>()->Enabled());
    EXPECT_TRUE(browser->GetTransform()->Find("Dots")->GetObject()->ActiveSelf());

    // Filling the strip again replaces the two pages. Nine items fit on one, so scrolling and the
    // dots are switched off. Three are unlocked, so cell 2 has its item, while cell 3 is the first
    // locked one and has none.
    scroll->Init(Plumbers(9, 3));
    RunFor(1);
    ASSERT_EQ(scroll->ActiveGrids().size(), 1u);
    EXPECT_TRUE(scroll->ActiveGrids()[0]->AvailableItems()[2]->Item());
    EXPECT_FALSE(scroll->ActiveGrids()[0]->AvailableItems()[3]->Item());
    EXPECT_FALSE(view->GetComponent<ScrollRect>()->Enabled());
    EXPECT_FALSE(browser->GetTransform()->Find("Dots")->GetObject()->ActiveSelf());
}

TEST_F(ShopBrowserTest, AQuickFlickTurnsOnePageAndASlowDragSnapsToWhereItStops) {
    scroll->Init(Plumbers(27, 27));
    RunFor(1);
    ASSERT_EQ(scroll->ActiveGrids().size(), 3u);

    // The distance is short, but it is covered in 5 frames, and that speed turns the page.
    Swipe(50, 0.08f);
    RunFor(2);
    EXPECT_EQ(Page(), 1);
    EXPECT_NEAR(Position(), 0.5f, 0.01f);

    // Slow and short: the page stays.
    Swipe(60, 0.3f);
    RunFor(3);
    EXPECT_EQ(Page(), 1);
    EXPECT_NEAR(Position(), 0.5f, 0.01f);

    // Slow but far: it snaps to the page it stopped over.
    Swipe(StripWidth() * 0.4f, 0.3f);
    RunFor(3);
    EXPECT_EQ(Page(), 2);
    EXPECT_NEAR(Position(), 1, 0.01f);

    // A negative distance flicks the other way, from page 2 back to page 1.
    Swipe(-50, 0.05f);
    RunFor(2);
    EXPECT_EQ(Page(), 1);
}

TEST_F(ShopBrowserTest, ShowItemScrollsToItsPageAndPulsesItsCell) {
    const Services::ShopItems items = Plumbers(27, 27);
    scroll->Init(items);
    RunFor(1);
    bool done = false;
    // Item 12 is on page 12 / 9 = 1, the middle one of three, hence the 0.5 below. The cell is
    // returned at once, while the callback comes later; the blocker is on in between.
    const Ref<ShopItemView> cell = scroll->ShowItem(items[12], false, {this, [&] { done = true; }});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Item(), items[12]);
    EXPECT_TRUE(browser->GetTransform()->Find("Blocker")->GetObject()->ActiveSelf());
    RunFor(2.5f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(Position(), 0.5f, 0.01f);
    EXPECT_FALSE(browser->GetTransform()->Find("Blocker")->GetObject()->ActiveSelf());

    // Nothing holds a skin of another kind on a full strip.
    done = false;
    const auto pet =
        std::make_shared<Services::ShopItem>(InventoryItem(InventoryItemType::Pet, Services::PetType::Dove, true));
    // With no cell to show, the callback still has to run, and within the call, as no frame passes
    // before the check. A caller that waits for it would otherwise wait forever.
    EXPECT_FALSE(scroll->ShowItem(pet, false, {this, [&] { done = true; }}));
    EXPECT_TRUE(done);
}

TEST_F(ShopBrowserTest, PageDotsArePooledAndOneIsActive) {
    const Ref<PagesHandler> dots = browser->GetTransform()->Find("Dots")->GetComponent<PagesHandler>();
    dots->Init(5, 0);
    const std::vector<Ref<PageDot>> five = dots->ActivePages();
    // Page 5 does not exist among three, so the last one, 2, becomes current. The first dot must
    // be the one that stood at index 2 before, which shows that dots are used again and not made
    // anew.
    dots->Init(3, 5);
    ASSERT_EQ(dots->ActivePages().size(), 3u);
    EXPECT_EQ(dots->ActivePages()[0], five[2]);
    EXPECT_EQ(dots->CurrentPage(), 2);
    EXPECT_EQ(dots->ActivePages()[2]->State(), PageDotState::Active);
    EXPECT_EQ(dots->ActivePages()[0]->State(), PageDotState::Inactive);
    // A single page needs no dots, so the whole row is switched off.
    dots->Init(1, 0);
    EXPECT_FALSE(dots->GetObject()->ActiveSelf());
}

}  // namespace
}  // namespace Kestro::Gui
