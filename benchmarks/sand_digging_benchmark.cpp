#include <benchmark/benchmark.h>

#include <chrono>

#include "app/register_types.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/sand_liquid/level_sand_handler.h"

namespace {

/// A tall field of sand under a full pool, dug along a winding path at every frame as a dragged hose digs, while the
/// drops run down the channel. Reports the 99th percentile of a frame's simulation, whose budget is 4 ms.
void ContinuousDiggingUnderAFullPool(benchmark::State& state) {
    Runtime runtime;
    App::RegisterAllTypes(Types());
    Assets().SetRoot(HOSEWORK_CONTENT_DIR);
    Assets().AddText("Bench/Sand.json", R"({"children": {
        "Camera": {"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}},
        "Sand": {"include": "Templates/Puzzle/Sand/Sand", "LevelSandHandler": {"width": 20, "height": 34}},
        "Rock": {"include": "Templates/Puzzle/Sand/Rock", "position": [3, -2, 0]},
        "Pool": {"include": "Templates/Puzzle/Sand/Pool", "position": [0, 20, 0], "LiquidPool": {"particlesCount": 200}}}})");
    const Ref<SceneObject> level = Instantiate(Assets().LoadTemplate("Bench/Sand"));
    const Ref<Drennick::LevelSandHandler> sand = level->GetComponentInChildren<Drennick::LevelSandHandler>();
    const auto input = Kestro::Services::ServicesHub::Instance()->Input();
    input->SetIsDraggingHose(true);

    // Opens the top of the field under the pool, then winds down and back up again.
    int frame = 0;
    const auto dig = [&] {
        const float along = float(frame % 600) / 600;
        const float depth = along < 0.5f ? along * 2 : 2 - along * 2;
        input->SetCurrentHosePosition({6 * std::sin(float(frame) * 0.03f), 17 - 32 * depth, -6});
        sand->DigUnderPointer({0, 0});
        ++frame;
    };
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dig();
        runtime.RunFrame(1.0f / 60);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(ContinuousDiggingUnderAFullPool)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
