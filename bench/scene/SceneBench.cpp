// Engine overhead per frame, template instantiation and routine scheduling.
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"

namespace {

// Serves two benchmarks: its Update is the smallest visible piece of work for the frame test, and
// _speed and _target are the fields registered for the template test.
class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    float _speed = 1.0f;
    engine::Ref<engine::GameObject> _target;

protected:
    void Update() override { ++ticks; }
};

class Napper : public engine::Behaviour {
public:
    engine::Routine Nap() {
        // Far longer than the single frame each routine lives through, so the tick finds all of
        // them still waiting.
        co_await engine::WaitSeconds(1000.0);
    }
};

// One frame of 2,000 behaviours whose Update does next to nothing: what is left is the
// engine's own cost of calling them (divide by 2,000 for the per-behaviour figure).
void BM_FrameWith2000Behaviours(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Bench");
    for (int i = 0; i < 2000; ++i) scene.CreateObject("Ticker").AddComponent<Ticker>();
    // An untimed first frame, so that one-off start work stays out of the loop.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
    // The inverted rate is time divided by behaviours updated, in seconds: a frame of 20
    // microseconds over 2,000 behaviours comes out as 10 ns.
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(2000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith2000Behaviours);

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    // The class and its fields are registered, and the assets root set, before the template is
    // loaded and instantiated.
    engine::ClassRegistry::Global().Add<Ticker>("Ticker").Field("_speed", &Ticker::_speed).Field("_target", &Ticker::_target);
    engine::SetAssetsRoot(HM_BENCH_DATA_DIR);
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Bench");
    const engine::TemplateData* data = engine::ResourceStore::Global().LoadTemplate("Bench/TwentyObjects");
    if (!data) {
        state.SkipWithError("missing bench template");
        return;
    }
    int made = 0;
    for (auto _ : state) {
        engine::GameObject* root = engine::Instantiate(*data, scene);
        benchmark::DoNotOptimize(root);
        scene.Destroy(*root);
        // Destroyed objects are flushed only every 64 rounds, outside the timing. That bounds how
        // many pile up, and keeps the cost of pausing the timer from weighing on every iteration.
        // The Destroy call itself is timed.
        if (++made % 64 == 0) {
            state.PauseTiming();
            scene.FlushDestroyed();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Instantiate20ObjectTemplate);

void BM_Schedule1000Routines(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Bench");
    Napper& napper = scene.CreateObject("Napper").AddComponent<Napper>();
    // Gives the new component a frame of its own before any routine is started on it.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) napper.StartRoutine(napper.Nap());
        engine.Frame(1.0f / 60.0f);  // one tick over all 1,000 waiting routines
        state.PauseTiming();
        // Without this the second iteration would tick 2,000 routines and the third 3,000.
        // Starting the routines and the tick are timed; this clean-up is not.
        napper.StopAllRoutines();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Schedule1000Routines);

}  // namespace
