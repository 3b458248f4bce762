/*
 * Times the text engine on captions in twelve languages, from shaping alone up to laying out a
 * whole screen. One set of strings is built before each timed loop, and all the benchmarks use a
 * single engine, so glyphs and caches filled by one are still there for the next. The two layout
 * benchmarks therefore prepare their own starting state: both lay out every item once untimed, and
 * the uncached one then empties the caches in each iteration.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/PlayCaptions.h"
#include "engine/text/TextEngine.h"

namespace {

using bench::Caption;
using bench::kCaptions;

// Created on the first call and kept until the program exits.
engine::TextEngine& Engine() {
    static engine::TextEngine text;
    return text;
}

// Short UI strings in all twelve languages, each one distinct so no cache could help.
std::vector<std::pair<std::string, engine::TextStyle>> ShortStrings(int count) {
    std::vector<std::pair<std::string, engine::TextStyle>> items;
    for (int i = 0; i < count; ++i) {
        // Cycles through the captions, and the number appended below tells repeats apart: i = 0
        // gives "Play 0" and i = 12 gives "Play 12".
        const Caption& c = kCaptions[i % std::size(kCaptions)];
        engine::TextStyle style;
        style.language = c.language;
        style.pixelSize = 24;
        items.emplace_back(std::string(c.text) + " " + std::to_string(i), style);
    }
    return items;
}

void BM_Shape1000ShortStrings(benchmark::State& state) {
    const auto items = ShortStrings(1000);
    for (auto _ : state) {
        for (const auto& [text, style] : items) benchmark::DoNotOptimize(Engine().shape(text, style));
    }
    // Counts strings, so the reported rate is strings per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_Shape1000ShortStrings)->Unit(benchmark::kMillisecond);

// A screen's worth of labels: 200 items, some wrapped in boxes, laid out every frame.
std::vector<std::pair<std::string, engine::TextStyle>> ScreenItems() {
    auto items = ShortStrings(200);
    // Every fourth item, 50 of the 200, becomes a long text in a box 240 wide. The English
    // sentence is added to captions in other scripts too, so some items mix scripts.
    for (size_t i = 0; i < items.size(); i += 4) {
        items[i].first += " — the map shows a hidden item. Follow the clue!";
        items[i].second.boxWidth = 240;
        items[i].second.horizontalAlign = engine::HorizontalAlign::Center;
    }
    return items;
}

void BM_Layout200ItemsCached(benchmark::State& state) {
    const auto items = ScreenItems();
    // Fills the caches, so the loop measures repeated requests for texts already laid out.
    for (const auto& [text, style] : items) Engine().layout(text, style);
    for (auto _ : state) {
        for (const auto& [text, style] : items) benchmark::DoNotOptimize(Engine().layout(text, style));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_Layout200ItemsCached)->Unit(benchmark::kMicrosecond);

// The same screen when every text changed since the last frame (glyphs already in the atlas).
void BM_Layout200ItemsUncached(benchmark::State& state) {
    const auto items = ScreenItems();
    for (const auto& [text, style] : items) Engine().layout(text, style);
    for (auto _ : state) {
        // Inside the timed part, so the cost of emptying the caches is included in the result.
        Engine().clearCaches();
        for (const auto& [text, style] : items) benchmark::DoNotOptimize(Engine().layout(text, style));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_Layout200ItemsUncached)->Unit(benchmark::kMillisecond);

}  // namespace
