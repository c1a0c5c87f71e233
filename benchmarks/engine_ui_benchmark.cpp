#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/ui/ui_system.h"

namespace {

/// A list of 100 rows, each a sliced picture with an outlined label: 200 graphics under layouts.
constexpr const char* listJson = R"({"Camera": {"cullingMask": ["UI"]}, "children": {"Gui": {"layer": "UI",
    "rect": {}, "Canvas": {"camera": "/"}, "children": {"List": {"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1]},
        "VerticalLayoutGroup": {"spacing": 8, "controlHeight": true}, "ContentSizeFitter": {"fitHeight": true},
        "children": {"Row": {"rect": {"size": [0, 90]}, "Image": {"sprite": "Sprites/Ui/Well"},
            "HorizontalLayoutGroup": {"spacing": 10}, "children": {
                "Label": {"rect": {"size": [600, 90]}, "Text": {"text": "Turn the <color=#FF0000>red</color> valve",
                          "wrap": true, "outline": 0.1}}}}}}}}}})";

/// One frame of a canvas in which nothing changes, with the UI's part of drawing but no GL.
void UnchangedCanvasFrame(benchmark::State& state) {
    Runtime runtime;
    RegisterEngineTypes(Types());
    Assets().SetRoot(HOSEWORK_CONTENT_DIR);
    Assets().AddText("List.json", listJson);
    const Ref<Camera> camera = Instantiate(Assets().LoadTemplate("List"))->GetComponent<Camera>();
    const Ref<Transform> list = FindObject("List")->GetTransform();
    for (int i = 1; i < 100; ++i) Instantiate(list->GetChild(0)->GetObject(), list);
    const auto frame = [&] {
        runtime.RunFrame(1.0f / 60);
        benchmark::DoNotOptimize(Slot<Drawing>().Collect(*camera, Screen::Size()).Items().size());
    };
    frame();

    const UiWorkCounts before = Slot<UiSystem>().counts;
    for (auto _ : state) frame();
    const UiWorkCounts& after = Slot<UiSystem>().counts;
    state.counters["layouts"] = after.layouts - before.layouts;
    state.counters["shapings"] = after.shapings - before.shapings;
    state.counters["meshes"] = after.meshes - before.meshes;
}
BENCHMARK(UnchangedCanvasFrame)->Unit(benchmark::kMillisecond);

}  // namespace
