#include <benchmark/benchmark.h>

#include "engine/physics/2d/physics_2d.h"

namespace {

/// Stands for a drop's behaviour, which every step has to look at for a listener.
struct Drop : Behaviour {};

/// A cave of 400 edges whose wall ripples with `phase`.
Loop Cave(float phase) {
    Loop loop;
    for (int i = 0; i < 400; ++i) {
        const float angle = float(i) / 400 * 2 * Mathf::pi;
        loop.push_back(Vector2(std::cos(angle), std::sin(angle)) * (7 + 0.05f * std::sin(angle * 20 + phase)));
    }
    return loop;
}

/// One whole frame of one step. The budget is 2 ms.
void DropsInAPolygonRebuiltAtEveryStep(benchmark::State& state) {
    Runtime runtime;
    RegisterEngineTypes(Types());
    Assets().SetRoot(HOSEWORK_CONTENT_DIR);
    const auto sand = SceneObject::Create("Sand")->AddComponent<PolygonCollider2D>();
    for (int i = 0; i < 300; ++i) {
        const Ref<SceneObject> drop = SceneObject::Create("Drop");
        drop->GetTransform()->SetPosition(Vector3(i % 20 - 10, i / 20 - 10, 0) * 0.42f);
        drop->AddComponent<Rigidbody2D>();
        drop->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        drop->AddComponent<Drop>();
    }
    const auto step = [&] {
        sand->SetPaths({Loop{{-9, -9}, {9, -9}, {9, 9}, {-9, 9}}, Cave(Time::Now())});
        runtime.RunFrame(Time::defaultPhysicsStep);
    };
    for (int settling = 0; settling < 150; ++settling) step();
    for (auto _ : state) step();
}
BENCHMARK(DropsInAPolygonRebuiltAtEveryStep)->Unit(benchmark::kMillisecond);

}  // namespace
