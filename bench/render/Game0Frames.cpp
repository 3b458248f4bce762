// Frames of the real level "Game0" on the renderer, from the player's start view and from every
// level viewpoint, at quality 0, 2 and 4, next to the floor: a clear and one full-screen textured
// quad, the least a frame can cost. Run it pinned to two cores, as the target machines are:
//   LP_NUM_THREADS=2 taskset -c 0,1 build/bench/render/game0_frames [FRAMES] [VIEW]
// VIEW limits the run to the cameras whose name contains it (for profiling one view).
// Prints one line per view and quality: milliseconds a frame, frames a second, floor frames, draw
// calls, the things left out as hidden behind large boxes, and whether the picture is the same
// pixel for pixel as with nothing left out (it must be).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/render/scene/RendererResources.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/main/GameSetup.h"

namespace {

constexpr glm::ivec2 kSize{1280, 720};

// Median milliseconds of `frames` renders of `frame`, each waited for as presenting would.
double MedianMs(engine::Renderer& renderer, const engine::RenderFrame& frame, int frames) {
    std::uint8_t pixel[4];
    renderer.Render(frame, kSize);  // shader builds on first use are not a frame's cost
    glFinish();
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        renderer.Render(frame, kSize);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

engine::RenderFrame FloorFrame(engine::Renderer& renderer) {
    engine::RenderFrame frame;
    engine::CameraView camera;
    camera.view = glm::lookAtLH(glm::vec3(0, 0, -1), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 200.0f);
    frame.cameras.push_back(camera);
    engine::DrawItem quad;
    quad.mesh = renderer.meshes().Find("quad");
    quad.world = glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 3.0f, 1.0f));
    quad.material.texture = renderer.textures().Find("brick");
    quad.material.unlit = true;
    frame.items.push_back(quad);
    return frame;
}

// The level's cameras to look through: the player's, then every viewpoint under Views/.
std::vector<std::pair<std::string, engine::Camera*>> Views(engine::Scene& scene) {
    std::vector<std::pair<std::string, engine::Camera*>> views;
    for (engine::Camera* camera : scene.FindObjectsOfType<engine::Camera>(true)) {
        const std::string name = camera->gameObject().name();
        const engine::Transform* parent = camera->transform().parent();
        const bool viewpoint = parent && parent->gameObject().name() == "Views";
        if (viewpoint || camera->gameObject().tag() == "MainCamera") views.emplace_back(name, camera);
    }
    return views;
}

// Pixels that differ between the frame drawn with hidden things left out and with all of them drawn.
int DifferingPixels(engine::Renderer& renderer, const engine::RenderFrame& frame) {
    engine::QualitySettings settings = renderer.quality();
    settings.occlusionCulling = false;
    renderer.SetQuality(settings);
    renderer.Render(frame, kSize);
    const engine::Image all = engine::ReadScreen(kSize);
    settings.occlusionCulling = true;
    renderer.SetQuality(settings);
    renderer.Render(frame, kSize);
    const engine::Image culled = engine::ReadScreen(kSize);
    int differing = 0;
    for (std::size_t i = 0; i < all.pixels.size(); i += 4) {
        if (!std::equal(&all.pixels[i], &all.pixels[i] + 4, &culled.pixels[i])) ++differing;
    }
    return differing;
}

void Only(engine::Scene& scene, engine::Camera* on) {
    for (engine::Camera* camera : scene.FindObjectsOfType<engine::Camera>(true)) {
        if (camera != on && camera->gameObject().tag() != "MainCamera") camera->gameObject().SetActive(false);
        camera->setEnabled(camera == on);
    }
    on->gameObject().SetActive(true);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    const std::string only = argc > 2 ? argv[2] : "";
    auto context = engine::GlContext::Open({engine::WindowMode::Offscreen, kSize, "game0 frames", false});
    if (!context) return 1;
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    engine::SetGeneratedAssetsRoot(HM_GENERATED_DIR);  // the level is written at build time
    engine::Settings::LoadFile(engine::AssetsRoot() / "settings.json");
    game::LoadProjectTables(engine::AssetsRoot());
    game::SetupGame::EnsureInitialized();
    game::RegisterAllClasses();
    game::VariblesGlobal::_Device = "desktop";
    auto renderer = engine::Renderer::Create({engine::AssetsRoot() / "textures", 2, {}});
    if (!renderer) return 1;
    engine::RendererResources resources(*renderer);

    engine::Engine engine(engine::EngineConfig{1});
    if (!engine.LoadSceneNow("Game0")) return 1;
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60.0f);
    game::EventManager::TriggerEvent("PromoEnd");
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);

    // The floor is drawn at the screen's full size whatever the level's render scale.
    engine::QualitySettings full = engine::QualityForLevel(2);
    full.renderScale = full.softwareRenderScale = 1.0f;
    renderer->SetQuality(full);
    const double floorMs = MedianMs(*renderer, FloorFrame(*renderer), frames);
    std::printf("floor (clear + full-screen textured quad): %.2f ms, %.0f fps\n", floorMs, 1000.0 / floorMs);
    std::printf("%-22s %7s %9s %7s %12s %6s %7s %15s\n", "view", "quality", "ms/frame", "fps", "floor frames",
                "draws", "hidden", "pixels changed");
    engine::RenderSystem* system = engine.scene().findSystem<engine::RenderSystem>();
    engine::RenderFrame frame;
    for (const auto& [name, camera] : Views(engine.scene())) {
        if (name.find(only) == std::string::npos) continue;
        Only(engine.scene(), camera);
        engine.Frame(1.0f / 60.0f);
        system->Gather(frame, kSize, resources, 1.0f);
        for (int quality : {0, 2, 4}) {
            renderer->SetQuality(quality);
            const double ms = MedianMs(*renderer, frame, frames);
            const engine::RenderStats stats = renderer->stats();
            std::printf("%-22s %7d %9.2f %7.1f %12.2f %6d %7d %15d\n", name.c_str(), quality, ms, 1000.0 / ms,
                        ms / floorMs, stats.drawCalls, stats.itemsOccluded,
                        DifferingPixels(*renderer, frame));
        }
    }
    return 0;
}
