/*
 * Checks where UI layout puts things and how little is worked out again when nothing changes. A
 * test spawns a small scene from JSON, lets it settle where needed, and compares places, sizes or
 * meshes with numbers worked out by hand. Two tests guard cached work through a mesh's address and
 * the UiSystem counters, which they must read after a first frame has done that work.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace {

using LayoutTest = EngineTest;

// The index counts inactive children too, so it stays valid when a sibling is switched off.
Vector2 PlaceOf(const Ref<SceneObject>& parent, int child) {
    return parent->GetTransform()->GetChild(child)->LocalPosition();
}

// In both cases at least 1080 by 1920 units fit. At 540x1200 a pixel is 2 units, which gives
// 1080x2400; at 768x1024 it is 1.875 units, which gives 1440x1920.
TEST_F(LayoutTest, CanvasHoldsTheWholeReferenceOnAnyScreen) {
    for (const auto& [screen, size] :
         {std::pair<Vector2Int, Vector2>{{540, 1200}, {1080, 2400}}, {{768, 1024}, {1440, 1920}}}) {
        Screen::SetSize(screen.x, screen.y);
        const auto canvas = Spawn(R"({"position": [7, 3, -9], "Camera": {}, "children": {"Gui": {"rect": {},
                                      "Canvas": {"camera": "/"}}}})")
                                ->GetComponentInChildren<Canvas>();
        EXPECT_LT(glm::distance(canvas->GetRectTransform()->GetRect().Size(), size), 0.01);
        // The camera stands off the origin, so the conversion has to count its position in to hit
        // the screen's far corner.
        EXPECT_LT(glm::distance(canvas->WorldToScreen(canvas->GetRectTransform()->WorldCorners()[2]), Vector2(screen)),
                  0.01);
    }
}

TEST_F(LayoutTest, ANestedCanvasFollowsItsRootWhereverItGoes) {
    Spawn(R"({"Camera": {}, "children": {"Gui": {"rect": {}, "Canvas": {"camera": "/"},
                               "children": {"Panel": {"rect": {}, "children": {"Inner": {"rect": {}, "Canvas": {}}}}}},
                               "Loose": {"rect": {}}}})");
    const Ref<Canvas> outer = FindObject("Gui")->GetComponent<Canvas>();
    const Ref<Canvas> inner = FindObject("Inner")->GetComponent<Canvas>();
    EXPECT_EQ(inner->RootCanvas(), outer);

    const Ref<Transform> loose = FindObject("Loose")->GetTransform();
    const Ref<Canvas> middle = FindObject("Panel")->AddComponent<Canvas>();
    EXPECT_EQ(inner->RootCanvas(), outer);
    inner->GetTransform()->SetParent(loose);
    EXPECT_TRUE(inner->IsRoot());

    // This canvas appears above an existing one, so the inner canvas must find its root anew, and
    // again after the removal.
    const Ref<Canvas> added = loose->GetObject()->AddComponent<Canvas>();
    EXPECT_EQ(inner->RootCanvas(), added);
    DestroyImmediate(added);
    EXPECT_TRUE(inner->IsRoot());
    EXPECT_EQ(middle->RootCanvas(), outer);
}

// Off is inactive and Free ignores layout, so the fitted width is 20 + 100 + 10 + 70 = 200 and the
// left edge is at -100. A's centre is then at -100 + 20 + 50 = -30 and B's at -100 + 20 + 100 + 10
// + 35 = 65.
TEST_F(LayoutTest, InactiveRowIsRebuiltAtOnce) {
    const Ref<SceneObject> row = Spawn(R"({"active": false, "rect": {"size": [0, 100]},
        "HorizontalLayoutGroup": {"spacing": 10, "padding": {"left": 20}}, "ContentSizeFitter": {"fitWidth": true},
        "children": {"A": {"rect": {"size": [100, 50]}}, "Off": {"active": false, "rect": {"size": [100, 50]}},
                     "Free": {"rect": {}, "LayoutElement": {"ignoreLayout": true}}, "B": {"rect": {"size": [70, 50]}}}})");
    RebuildLayout(row);
    EXPECT_EQ(PlaceOf(row, 0), Vector2(-30, 0));
    EXPECT_EQ(PlaceOf(row, 3), Vector2(65, 0));
}

TEST_F(LayoutTest, UnchangedGridIsNeitherLaidOutNorBuiltAgain) {
    const Ref<SceneObject> grid = Spawn(R"({"rect": {"size": [1000, 0], "pivot": [0, 1]},
        "GridLayoutGroup": {"cellSize": [100, 50]}, "ContentSizeFitter": {"fitHeight": true},
        "children": {"Cell": {"rect": {}, "Text": {"text": "Hose"}}}})");
    const auto cell = grid->GetComponentInChildren<Graphic>();
    for (int i = 1; i < 200; ++i) Instantiate(cell, grid->GetTransform());
    RunFrames();
    // Ten cells fit in a row, so cell 199 is in column 9 of row 19. From the top left pivot its
    // centre is at 9 * 100 + 50 = 950 and -(19 * 50 + 25) = -975.
    EXPECT_EQ(PlaceOf(grid, 199), Vector2(950, -975));

    // The buffer's address serves as a mark: a mesh built into a new buffer would change it, and a
    // change of alpha must not cause that.
    const BatchVertex* built = cell->Meshes().at(0).vertices.data();
    cell->SetAlpha(0.5f);
    EXPECT_FALSE(grid->GetComponent<GridLayoutGroup>()->Refresh());
    EXPECT_EQ(cell->Meshes().at(0).vertices.data(), built);

    // The first cell keeps its index but takes no room, so the last one moves from slot 199 to
    // slot 198: column 8 of the same row, x = 850.
    cell->GetObject()->SetActive(false);
    RunFrames();
    EXPECT_EQ(PlaceOf(grid, 199), Vector2(850, -975));
}

TEST_F(LayoutTest, AnUnchangedCanvasIsNotLaidOutShapedOrBuiltAgain) {
    const Ref<Camera> camera = Spawn(R"({"Camera": {"cullingMask": ["UI"]}, "children": {"Gui": {"layer": "UI",
        "rect": {}, "Canvas": {"camera": "/"}, "children": {"List": {"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1]},
            "VerticalLayoutGroup": {"spacing": 8, "controlHeight": true}, "ContentSizeFitter": {"fitHeight": true},
            "children": {"Row": {"rect": {"size": [0, 90]}, "Image": {"sprite": "Sprites/Ui/Well"},
                "HorizontalLayoutGroup": {"spacing": 10}, "children": {
                    "Label": {"rect": {"size": [600, 90]}, "Text": {"text": "Turn the <color=#FF0000>red</color> valve",
                              "wrap": true, "outline": 0.1}}}}}}}}}})")
                                   ->GetComponent<Camera>();
    const Ref<Transform> list = FindObject("List")->GetTransform();
    for (int i = 1; i < 100; ++i) Instantiate(list->GetChild(0)->GetObject(), list);
    const auto frame = [&] {
        RunFrames();
        Slot<Drawing>().Collect(*camera, Screen::Size());
    };
    const auto work = [] {
        const UiWorkCounts& counts = Slot<UiSystem>().counts;
        return std::tuple(counts.layouts, counts.shapings, counts.meshes);
    };
    frame();
    // A hundred rows with an image and a label each make 200 meshes, each built once. This also
    // proves that the counters move, or the comparison below could hold with zeros.
    ASSERT_EQ(std::get<2>(work()), 200);

    const auto settled = work();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(work(), settled);

    FindObject("Label")->GetComponent<Text>()->SetText("Pull the pin");
    frame();
    const auto [layouts, shapings, meshes] = work();
    EXPECT_EQ(std::tuple(shapings - std::get<1>(settled), meshes - std::get<2>(settled)), std::tuple(1, 1));
    EXPECT_EQ(layouts, std::get<0>(settled)) << "the label keeps its size";
}

// The image spans -60 to 60. Right at 0.25 keeps x from -60 to -30, so its centroid is at -45.
// Clockwise starts at the top: 0.25 keeps the upper right quarter, and 0.75 lacks the upper left
// one, which puts the centroid of the rest at (10, -10).
TEST_F(LayoutTest, FilledImagesKeepTheRightPart) {
    struct Case {
        const char* fill;
        float amount;
        Vector2 centroid;
    };
    for (const Case& fill : {Case{"Right", 0.25f, {-45, 0}},
                             {"Down", 0.5f, {0, 30}},
                             {"Clockwise", 0.25f, {30, 30}},
                             {"CounterClockwise", 0.25f, {-30, 30}},
                             {"Clockwise", 0.75f, {10, -10}},
                             {"CounterClockwise", 0.75f, {-10, -10}}}) {
        const auto image =
            Spawn(fmt::format(R"({{"rect": {{"size": [120, 120]}}, "Image": {{"fill": "{}"}}}})", fill.fill))
                ->GetComponent<Image>();
        image->SetFillAmount(fill.amount);
        const std::vector<BatchVertex>& points = image->Meshes().at(0).vertices;
        Vector2 moment(0);
        // Three vertices make a triangle, which adds its centroid times its area.
        for (size_t i = 0; i < points.size(); i += 3) {
            const Vector3 a = points[i].position, b = points[i + 1].position, c = points[i + 2].position;
            moment += Vector2(a + b + c) / 3.0f * glm::length(glm::cross(b - a, c - a)) / 2.0f;
        }
        // Dividing by the expected area, not the summed one, makes a wrong total area fail too.
        EXPECT_LT(glm::distance(moment / (120 * 120 * fill.amount), fill.centroid), 0.01) << fill.fill << fill.amount;
    }
}

}  // namespace
