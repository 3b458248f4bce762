#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/PlayCaptions.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

using bench::Caption;
using bench::kCaptions;

// A 1280 x 720 screen with a grid of 200 labels in all twelve languages, each distinct.
struct TextScreen {
    engine::Scene scene{"Bench"};
    std::vector<engine::Text*> texts;

    TextScreen() {
        engine::RegisterUiComponents();
        engine::Screen::SetSize(1280, 720);
        engine::Scene::SetActive(&scene);
        engine::GameObject& canvas = engine::CreateScreenCanvas(scene, "Screen", 0);
        engine::GameObject& grid = engine::CreateUiObject(canvas, "Grid");
        grid.GetComponent<engine::RectTransform>()->SetFill();
        auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
        layout.cellSize = {100, 24};
        for (int i = 0; i < 200; ++i) {
            const Caption& c = kCaptions[i % std::size(kCaptions)];
            auto& text = engine::CreateUiObject(grid, "Label").AddComponent<engine::Text>();
            text.text = std::string(c.text) + " " + std::to_string(i);
            text.language = c.language;
            text.fontSize = 16;
            text.alignment = engine::TextAnchor::MiddleCenter;
            texts.push_back(&text);
        }
        scene.RunPendingStarts();
    }
    ~TextScreen() { engine::Scene::SetActive(nullptr); }
};

// Frames after the first: layout of every rectangle and the whole draw list rebuilt.
void BM_DrawList200Texts(benchmark::State& state) {
    TextScreen screen;
    engine::UiDrawList list;
    auto& ui = screen.scene.system<engine::UiSystem>();
    ui.BuildDrawList(list);  // the first frame shapes and rasterises every label
    for (auto _ : state) {
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 4);
}
BENCHMARK(BM_DrawList200Texts)->Unit(benchmark::kMicrosecond);

// The same with one label changing every frame, like a frame-rate readout.
void BM_DrawList200TextsOneChanging(benchmark::State& state) {
    TextScreen screen;
    engine::UiDrawList list;
    auto& ui = screen.scene.system<engine::UiSystem>();
    ui.BuildDrawList(list);
    int frame = 0;
    for (auto _ : state) {
        screen.texts[0]->text = "FPS: " + std::to_string(frame++ % 240);
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_DrawList200TextsOneChanging)->Unit(benchmark::kMicrosecond);

// The first frame of a fresh screen in an already warm text service (labels seen before).
void BM_FirstFrameOfA200TextScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<TextScreen>();
        engine::UiDrawList list;
        state.ResumeTiming();
        screen->scene.system<engine::UiSystem>().BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrameOfA200TextScreen)->Unit(benchmark::kMicrosecond);

// Layout and one press through the input step, as a frame with a finger down does.
void BM_LayOutAndRaycast200Items(benchmark::State& state) {
    TextScreen screen;
    auto& ui = screen.scene.system<engine::UiSystem>();
    for (auto _ : state) {
        ui.LayOut();
        benchmark::DoNotOptimize(ui.Raycast({640, 360}));
    }
}
BENCHMARK(BM_LayOutAndRaycast200Items)->Unit(benchmark::kMicrosecond);

}  // namespace
