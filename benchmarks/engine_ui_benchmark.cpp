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

/// The list under a camera, settled by one frame.
struct UnchangedList {
    UnchangedList() {
        RegisterEngineTypes(Types());
        Assets().SetRoot(HOSEWORK_CONTENT_DIR);
        Assets().AddText("List.json", listJson);
        camera = Instantiate(Assets().LoadTemplate("List"))->GetComponent<Camera>();
        const Ref<Transform> list = FindObject("List")->GetTransform();
        for (int i = 1; i < 100; ++i) Instantiate(list->GetChild(0)->GetObject(), list);
        runtime.RunFrame(1.0f / 60);
        Collect();
        before = Slot<UiSystem>().counts;
    }

    std::size_t Collect() const { return Slot<Drawing>().Collect(*camera, Screen::Size()).Items().size(); }

    /// What was done again since the list had settled.
    void Report(benchmark::State& state) const {
        const UiWorkCounts& after = Slot<UiSystem>().counts;
        state.counters["layouts"] = after.layouts - before.layouts;
        state.counters["shapings"] = after.shapings - before.shapings;
        state.counters["meshes"] = after.meshes - before.meshes;
    }

    Runtime runtime;
    Ref<Camera> camera;
    UiWorkCounts before;
};

/// A frame of game time in which nothing on the canvas changes.
void UnchangedCanvasFrame(benchmark::State& state) {
    UnchangedList list;
    for (auto _ : state) list.runtime.RunFrame(1.0f / 60);
    list.Report(state);
}
BENCHMARK(UnchangedCanvasFrame)->Unit(benchmark::kMillisecond);

/// The UI's part of drawing that frame: its batches, without GL.
void UnchangedCanvasDrawList(benchmark::State& state) {
    UnchangedList list;
    for (auto _ : state) benchmark::DoNotOptimize(list.Collect());
    list.Report(state);
}
BENCHMARK(UnchangedCanvasDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
