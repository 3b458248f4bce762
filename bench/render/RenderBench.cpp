// Frames per second of the forward renderer on a heavy scene: ~2,000 lit, textured boxes with
// 8 point lights and fog at 1280x720. Run pinned to two cores to match the target machines:
//   LP_NUM_THREADS=2 taskset -c 0,1 ./render_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{1280, 720};

// The frame holds mesh and texture ids looked up in this renderer, so the two belong together and
// the frame can't be drawn by another one.
struct Setup {
    std::unique_ptr<GlContext> context;
    std::unique_ptr<Renderer> renderer;
    RenderFrame frame;
};

// A town of crates and walls seen from head height, the lights scattered among them.
RenderFrame HeavyScene(Renderer& renderer) {
    RenderFrame frame;
    CameraView camera;
    camera.view = glm::lookAtLH(glm::vec3(0, 1.7f, -2), glm::vec3(0, 1.0f, 20), glm::vec3(0, 1, 0));
    camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 200.0f);
    camera.clearColor = {0.02f, 0.025f, 0.03f};
    frame.cameras.push_back(camera);
    const char* textures[] = {"wood", "brick", "concrete", "planks"};
    const MeshId box = renderer.meshes().Find("box");
    // 44 columns by 45 rows make 1,980 boxes, each its own draw item.
    for (int x = -22; x < 22; ++x) {
        for (int z = 0; z < 45; ++z) {
            DrawItem item;
            item.mesh = box;
            const float h = 0.5f + 0.5f * static_cast<float>((x * 7 + z * 13) % 5);
            item.world = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x * 1.6f, h * 0.5f, z * 1.6f)),
                                    glm::vec3(0.9f, h, 0.9f));
            // The mask keeps the index within 0 to 3 for negative x too: x = -22, z = 0 gives 2,
            // "concrete", where % 4 would give -2 and read before the array.
            item.material.texture = renderer.textures().Find(textures[(x + z) & 3]);
            frame.items.push_back(item);
        }
    }
    DrawItem ground;
    ground.mesh = renderer.meshes().Find("plane");
    ground.world = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 35)), glm::vec3(8));
    ground.material.texture = renderer.textures().Find("earth");
    ground.material.tiling = glm::vec2(20.0f);
    frame.items.push_back(ground);
    for (int i = 0; i < 8; ++i) {
        RenderLight light;
        // The lights step 5 units in z, from 3 to 38, and swing up to 12 to either side. With a
        // range of 12, neighbours overlap, so some boxes are reached by several at once.
        light.position = {std::sin(i * 1.7f) * 12.0f, 2.5f, 3.0f + i * 5.0f};
        light.color = {1.0f, 0.7f, 0.45f};
        light.intensity = 6.0f;
        light.range = 12.0f;
        frame.lights.push_back(light);
    }
    RenderLight moon;
    moon.type = LightType::Directional;
    moon.direction = {0.3f, -0.8f, 0.5f};
    moon.color = {0.5f, 0.6f, 0.9f};
    moon.intensity = 0.3f;
    frame.lights.push_back(moon);
    frame.fog = {FogMode::ExponentialSquared, {0.05f, 0.06f, 0.08f}, 0.0f, 50.0f, 0.035f};
    return frame;
}

// One lit, textured wall filling the screen: the cost of shading each pixel once.
RenderFrame WallScene(Renderer& renderer, int lights) {
    RenderFrame frame;
    CameraView camera;
    camera.view = glm::lookAtLH(glm::vec3(0, 0, -1), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 200.0f);
    frame.cameras.push_back(camera);
    DrawItem wall;
    wall.mesh = renderer.meshes().Find("quad");
    // One unit away, a 60 degree view is about 1.15 high and 2.05 wide, so the 4 by 3 scale leaves
    // ample margin past the screen's edges.
    wall.world = glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 3.0f, 1.0f));
    wall.material.texture = renderer.textures().Find("brick");
    frame.items.push_back(wall);
    for (int i = 0; i < lights; ++i) {
        RenderLight light;
        // Four lights stand at x = -1.5, -0.5, 0.5 and 1.5. The farthest visible corner is about
        // 2.8 from an outer one, within the range of 5, so each light added reaches the whole
        // picture.
        light.position = {-1.5f + i, 0.5f, -0.5f};
        light.intensity = 2.0f;
        light.range = 5.0f;
        frame.lights.push_back(light);
    }
    frame.fog = {FogMode::Exponential, {0.05f, 0.06f, 0.08f}, 0.0f, 50.0f, 0.03f};
    return frame;
}

// Built on the first call and kept for the whole process, since the benchmark library may call a
// benchmark function several times while it picks an iteration count. A failed start leaves the
// renderer null and isn't retried, so callers check it before use.
Setup* Shared() {
    static Setup* setup = [] {
        auto* s = new Setup;
        s->context = GlContext::Open({WindowMode::Offscreen, kSize, "render bench", false});
        if (s->context) {
            s->renderer = Renderer::Create({std::filesystem::path(HM_TEST_ASSETS_DIR) / "textures", 2, {}});
            if (s->renderer) s->frame = HeavyScene(*s->renderer);
        }
        return s;
    }();
    return setup;
}

void BM_RenderHeavyScene(benchmark::State& state) {
    Setup* s = Shared();
    if (!s->renderer) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    // The renderer is shared and keeps the last level set, so each benchmark sets its own, before
    // the warm-up render so that this level's shaders are the ones built.
    s->renderer->SetQuality(static_cast<int>(state.range(0)));
    std::uint8_t pixel[4];
    // Shader builds on first use are a one-off, not the cost of a frame.
    s->renderer->Render(s->frame, kSize);
    // Drains the warm-up's work, which would otherwise be waited for inside the first timed
    // iteration.
    glFinish();
    for (auto _ : state) {
        s->renderer->Render(s->frame, kSize);
        // Reading a pixel waits for the frame to be finished, as presenting it would.
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
    }
    // A rate counter is divided by the elapsed time: 120 iterations in 2 seconds show as 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = s->renderer->stats().itemsDrawn;
    state.counters["drawCalls"] = s->renderer->stats().drawCalls;
}
void BM_RenderFullScreenWall(benchmark::State& state) {
    Setup* s = Shared();
    if (!s->renderer) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    s->renderer->SetQuality(2);
    const RenderFrame frame = WallScene(*s->renderer, static_cast<int>(state.range(0)));
    std::uint8_t pixel[4];
    s->renderer->Render(frame, kSize);
    glFinish();
    for (auto _ : state) {
        s->renderer->Render(frame, kSize);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
    }
    // Counts pixels of the output size, 0.9216 million a frame, so 100 frames a second show as
    // 92.16.
    state.counters["Mpixels/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kSize.x * kSize.y / 1e6, benchmark::Counter::kIsRate);
}
// Zero lights is the baseline; the rise from there to 1 and 4 is the cost of lighting. Real time
// is used because the main thread's CPU clock misses work done while it waits for the renderer.
BENCHMARK(BM_RenderFullScreenWall)
    ->ArgName("lights")
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_RenderHeavyScene)
    ->ArgName("quality")
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
