#include <benchmark/benchmark.h>

#include "app/register_types.h"
#include "engine/render/drawing.h"
#include "platform/gl_surface.h"
#include "playtest/stage.h"

namespace {

/// A level's first segment, framed as `show` frames it, drawn at 540x960 with no GPU: the budget is 14 ms at the
/// median over the levels. The first frames, which build models and rasterise pictures, are not timed.
void DrawLevel(benchmark::State& state, const char* segment) {
    const Vector2Int size(540, 960);
    Platform::GlSurface surface(Platform::GlSurface::Kind::Offscreen, size);
    Runtime runtime;
    App::RegisterAllTypes(Types());
    Assets().SetRoot(HOSEWORK_CONTENT_DIR);
    Screen::SetSize(size.x, size.y);
    Playtest::ShowTemplate(segment, std::nullopt, std::nullopt);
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

// A plain bathroom, sand, three kinds' rooms with their casts, and a room-less yard. Real time is what a frame waits
// for; the process's CPU time also counts the renderer's own threads.
#define LEVEL(name, segment) \
    BENCHMARK_CAPTURE(DrawLevel, name, segment)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()
LEVEL(Level01, "Templates/Levels/Level01/Segment01");
LEVEL(Sand01, "Templates/Levels/Sand01/Segment01");
LEVEL(Lab01, "Templates/Levels/Lab01/Segment01");
LEVEL(Thief01, "Templates/Levels/Thief01/Segment01");
LEVEL(Pig02, "Templates/Levels/Pig02/Segment01");
LEVEL(Roomless01, "Templates/Levels/Roomless01/Segment01");

}  // namespace
