#include <benchmark/benchmark.h>

#include "app/register_types.h"
#include "engine/render/drawing.h"
#include "platform/gl_surface.h"
#include "playtest/stage.h"

namespace {

/// The first level's first segment, framed as `show` frames it, drawn at 540x960 with no GPU: its budget is 14 ms
/// at the median. The first frames, which build models and rasterise pictures, are not timed.
void DrawLevelOne(benchmark::State& state) {
    const Vector2Int size(540, 960);
    Platform::GlSurface surface(Platform::GlSurface::Kind::Offscreen, size);
    Runtime runtime;
    App::RegisterAllTypes(Types());
    Assets().SetRoot(HOSEWORK_CONTENT_DIR);
    Screen::SetSize(size.x, size.y);
    Playtest::ShowTemplate("Templates/Levels/Level01/Segment01", std::nullopt, std::nullopt);
    Drawing& drawing = Slot<Drawing>();
    for (int frame = 0; frame < 3; ++frame) {
        runtime.RunFrame(1.0f / 60);
        drawing.DrawFrame(size);
    }
    for (auto _ : state) {
        drawing.DrawFrame(size);
        drawing.Finish();
    }
    state.counters["triangles"] = drawing.Stats().triangles;
    state.counters["draws"] = drawing.Stats().draws;
}
BENCHMARK(DrawLevelOne)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
