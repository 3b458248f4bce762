// Baking the level's navigation mesh, loading it from the cache, and path queries across it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/physics/BenchLevel.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavQuery.h"

namespace engine {
namespace {

void BM_NavBake(benchmark::State& state) {
    // Built ahead of the loop so that only the bake is timed.
    const NavGeometry geometry = bench::LevelGeometry();
    LogCapture quiet;
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Bake(geometry, NavBuildSettings{}));
}
BENCHMARK(BM_NavBake)->Unit(benchmark::kMillisecond);

void BM_NavCachedLoad(benchmark::State& state) {
    const NavGeometry geometry = bench::LevelGeometry();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hm-bench-navcache";
    // A cache left by an earlier run must not decide what the first call below does.
    std::filesystem::remove_all(dir);
    LogCapture quiet;
    // Untimed call that fills the empty folder, so the timed calls find a cache for the same
    // geometry and settings.
    LoadOrBakeNavMesh(geometry, NavBuildSettings{}, dir);
    for (auto _ : state) benchmark::DoNotOptimize(LoadOrBakeNavMesh(geometry, NavBuildSettings{}, dir));
    // The capture has been open since before the first call, so a complaint from any iteration is
    // seen here. Such a run did not time plain loading, and is reported as an error instead of a
    // result.
    if (quiet.contains("damaged")) state.SkipWithError("cache was not loaded");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NavCachedLoad)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
    LogCapture quiet;
    const auto mesh = NavMesh::Bake(bench::LevelGeometry(), NavBuildSettings{});
    // The query is built on the mesh, which is declared first and so outlives it.
    NavQuery query(*mesh);
    engine::SplitMix random{42};
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    while (pairs.size() < 256) {
        const auto a = query.nearestPoint({random.Range(-45, 45), 0, random.Range(-45, 45)});
        const auto b = query.nearestPoint({random.Range(-45, 45), 0, random.Range(-45, 45)});
        // A random point may have nothing walkable near it. Such a pair is dropped and drawn
        // again, so exactly 256 usable pairs are ready before timing starts.
        if (a && b) pairs.emplace_back(*a, *b);
    }
    std::size_t i = 0, complete = 0;
    for (auto _ : state) {
        // Wraps round, so iteration 256 uses pair 0 again.
        const auto& [from, to] = pairs[i++ % pairs.size()];
        complete += query.findPath(from, to).status == NavPathStatus::Complete;
    }
    // The share of queries that reached their goal, from 0 to 1: 192 complete paths in 256
    // iterations give 0.75. A change in it means the timings no longer compare like with like.
    state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
