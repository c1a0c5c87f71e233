/*
 * Times two scene workloads: a frame over many objects with hooks and tweens, and the copying of a
 * loaded template. `Spinner` serves both, first as the hook whose calls are counted, then as the
 * component that the template's JSON names. The scene or template is built before the timed loop,
 * which keeps set-up out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace {

struct Spinner : Behaviour {
    void OnFrame() override {
        angle += speed * Time::Delta();
        ++frames;
    }

    Ref<Transform> pivot;
    float speed = 1;
    float angle = 0;
    int frames = 0;

    AUTHORED_FIELDS(Spinner, Behaviour, pivot, speed);
};

/// 5,000 objects, 500 of them with `OnFrame`, and 500 live tweens.
void BusyFrame(benchmark::State& state) {
    Runtime runtime;
    std::vector<Ref<Spinner>> spinners;
    for (int i = 0; i < 5000; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Object");
        if (i % 10 == 0) {
            spinners.push_back(object->AddComponent<Spinner>());
            // Endless loops keep the tween live however many frames the library asks for.
            Tween::LocalPosition(object, object->GetTransform(), Axis::up, 1).SetLoops(-1, LoopType::Yoyo);
        } else {
            object->AddComponent<Behaviour>();
        }
    }
    runtime.RunFrame(1.0f / 60);
    for (auto _ : state) runtime.RunFrame(1.0f / 60);

    // What the frames really did, so that a figure cannot come from doing less.
    double hooks = -double(spinners.size());
    for (const Ref<Spinner>& spinner : spinners) hooks += spinner->frames;
    // The untimed first frame is taken off: 500 spinners that ran in 11 frames give 5500 - 500 =
    // 5000, which is 500 a frame over 10 iterations.
    state.counters["OnFrame"] = hooks / double(state.iterations());
    state.counters["tweens"] = Tween::ActiveCount();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

/// A cached template of 500 objects, each with a component that refers to another.
void InstantiateTemplate(benchmark::State& state) {
    Runtime runtime;
    Types().Add<Spinner>();
    DataValue::Map children;
    // 499 parts and their root make the 500 objects.
    for (int i = 1; i < 500; ++i) {
        children.Set(fmt::format("Part#{}", i), DataValue::Parse(R"({"Spinner": {"pivot": "Part#1"}})"));
    }
    Assets().AddText("Machine.json", DataValue(DataValue::Map{{"children", children}}).Dump());
    const Ref<SceneObject> machine = Assets().LoadTemplate("Machine");
    for (auto _ : state) {
        const Ref<SceneObject> copy = Instantiate(machine);
        // Only `Instantiate` is timed, not the removal of its copy.
        state.PauseTiming();
        Destroy(copy);
        runtime.RunFrame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
