// The scene side of rendering: components gathered into frames, and what reaches the pixels.
#include <gtest/gtest.h>

#include "tests/render/OffscreenRenderer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/LineRenderer.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleSystem.h"
#include "engine/render/scene/RegisterRenderComponents.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/render/scene/RendererResources.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "game/main/GameSetup.h"

namespace engine {
namespace {

// Names every mesh and texture, so gathering can run without a GPU.
class FakeResources final : public RenderResources {
public:
    // Just "box" resolves; any other name gives the empty id.
    MeshId FindMesh(std::string_view name) override { return name == "box" ? MeshId{1} : MeshId{}; }
    TextureId FindTexture(std::string_view) override { return TextureId{7}; }
};

// Layers, registered classes and the active scene are shared by the whole process, so the
// constructor sets them up anew for each test.
class RenderSceneTest : public ::testing::Test {
protected:
    RenderSceneTest() {
        RegisterRenderComponents();
        // The effect templates carry the game's own behaviours (timed removal, the tripwire).
        game::RegisterAllClasses();
        // Clears layers defined by an earlier test before FPS takes number 10, the bit the mask
        // test counts on.
        Layers::ResetToBuiltIn();
        Layers::Define(10, "FPS");
        FreshScene();
    }
    // Also called between the cases of one test. References to objects, components or the system
    // of the old scene are dead afterwards.
    void FreshScene() {
        scene_.reset();
        scene_ = std::make_unique<Scene>("Render");
        Scene::SetActive(scene_.get());
    }
    // Runs before scene_ is destroyed, so the active pointer does not outlive the scene it points
    // to.
    ~RenderSceneTest() override { Scene::SetActive(nullptr); }

    Camera& AddCamera(const std::string& name, glm::vec3 at, float depth) {
        GameObject& object = scene_->CreateObject(name);
        object.transform().setPosition(at);
        auto& camera = object.AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    }
    // Unlit, so the colour reaches the pixels without a light in the scene.
    MeshRenderer& AddBox(const std::string& name, glm::vec3 at, glm::vec4 color = glm::vec4(1.0f)) {
        GameObject& object = scene_->CreateObject(name);
        object.transform().setPosition(at);
        auto& box = object.AddComponent<MeshRenderer>();
        box.color = color;
        box.unlit = true;
        return box;
    }
    // Looked up on each call because FreshScene replaces the scene that owns the system.
    RenderSystem& system() { return scene_->system<RenderSystem>(); }

    std::unique_ptr<Scene> scene_;
    FakeResources fake_;
    // Gathered into repeatedly; the camera test relies on Gather replacing the earlier contents
    // and not adding to them.
    RenderFrame frame_;
};

// The cameras are created out of depth order and recognised by position: depths -1, 0.5 and 2 must
// come out as Back, Middle, Front.
TEST_F(RenderSceneTest, CamerasAreDrawnInDepthOrderAndLeaveWhenSwitchedOff) {
    Camera& front = AddCamera("Front", {0, 0, -5}, 2.0f);
    AddCamera("Back", {0, 0, 5}, -1.0f);
    Camera& middle = AddCamera("Middle", {5, 0, 0}, 0.5f);
    system().Gather(frame_, {320, 240}, fake_, 0.0f);
    ASSERT_EQ(frame_.cameras.size(), 3u);
    EXPECT_FLOAT_EQ(CameraPosition(frame_.cameras[0].view).z, 5.0f);
    EXPECT_FLOAT_EQ(CameraPosition(frame_.cameras[1].view).x, 5.0f);
    EXPECT_FLOAT_EQ(CameraPosition(frame_.cameras[2].view).z, -5.0f);
    // Two ways of switching off are covered, the component itself and the object that carries it.
    middle.setEnabled(false);
    front.gameObject().SetActive(false);
    system().Gather(frame_, {320, 240}, fake_, 0.0f);
    ASSERT_EQ(frame_.cameras.size(), 1u);
    EXPECT_FLOAT_EQ(CameraPosition(frame_.cameras[0].view).z, 5.0f);
}

// The world is left-handed: a camera with no rotation looks down +Z, with +X on the right.
TEST_F(RenderSceneTest, CameraSeesForwardWithRightOnTheRight) {
    Camera& camera = AddCamera("Eye", {0, 0, 0}, 0.0f);
    const glm::vec3 ahead = camera.WorldToScreenPoint({0, 0, 10}, {200, 100});
    const glm::vec3 right = camera.WorldToScreenPoint({3, 0, 10}, {200, 100});
    const glm::vec3 up = camera.WorldToScreenPoint({0, 3, 10}, {200, 100});
    // The middle of a 200 by 100 screen is (100, 50). Screen y grows upwards, as the check on the
    // raised point below shows.
    EXPECT_NEAR(ahead.x, 100.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 50.0f, 1e-3f);
    EXPECT_GT(ahead.z, 0.0f);
    EXPECT_GT(right.x, ahead.x);
    EXPECT_GT(up.y, ahead.y);
}

TEST_F(RenderSceneTest, CullingMaskReadsLayerNamesAndSkipsUnknownOnes) {
    Camera& camera = AddCamera("Eye", {0, 0, 0}, 0.0f);
    EXPECT_EQ(static_cast<LayerMask>(camera.cullingMask), Layers::kEverything);
    const ClassInfo* info = ClassRegistry::Global().Find("Camera");
    ASSERT_NE(info, nullptr);
    std::string error;
    // Goes through the registered field, the same route by name that data takes. The lookup
    // returns null because a mask refers to no objects. An unknown layer name must not make the
    // read fail.
    ASSERT_TRUE(
        info->FindField("cullingMask")
            ->read(&camera, nlohmann::json::array({"Default", "FPS", "NoSuchLayer"}),
                   FieldContext{[](const void*, std::string_view) -> GameObject* { return nullptr; }, this},
                   error))
        << error;
    // Default is bit 0 and FPS bit 10, giving 1 + 1024 = 1025; the unknown name adds no bit.
    EXPECT_EQ(static_cast<LayerMask>(camera.cullingMask), (1u << 0) | (1u << 10));
    // A cutscene camera leaving out the first-person layer, as game code does it.
    camera.cullingMask = camera.cullingMask & ~Layers::GetMask({"FPS"});
    // Writing turns bits back into names: with bit 10 cleared, 1025 becomes 1, which is Default
    // alone.
    EXPECT_EQ(info->FindField("cullingMask")->write(camera), nlohmann::json::array({"Default"}));
}

TEST_F(RenderSceneTest, FlickeringLightDipsButNeverRises) {
    GameObject& object = scene_->CreateObject("Candle");
    auto& light = object.AddComponent<Light>();
    light.intensity = 2.0f;
    light.flicker = 0.4f;
    // Start values lie outside the possible range, so the first sample replaces both.
    float lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const float now = light.ToRenderLight(i * 0.05f).intensity;
        lo = std::min(lo, now);
        hi = std::max(hi, now);
    }
    EXPECT_LE(hi, 2.0f);
    // Flicker is the largest share that may be lost: 2 * (1 - 0.4) = 1.2, with a little room for
    // rounding.
    EXPECT_GE(lo, 2.0f * 0.6f - 1e-4f);
    EXPECT_GT(hi - lo, 0.3f);  // it does move
}

// AddComponent hands back a live component whose fields are filled in afterwards, so the burst
// must wait for the first Update. With a rate of 0, the 12 particles can come from the burst
// alone.
TEST_F(RenderSceneTest, ParticleFieldsSetAfterAddingAreUsed) {
    GameObject& object = scene_->CreateObject("Sparks");
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.rate = 0.0f;
    sparks.burst = 12;
    sparks.looping = false;
    system().Update(0.02f);
    EXPECT_EQ(sparks.particleCount(), 12u);
}

// Every effect the game names must load, show something and, for one-shot ones, go away.
TEST_F(RenderSceneTest, EffectTemplatesLoadDrawAndOneShotsRemoveThemselves) {
    struct Case {
        const char* path;
        bool oneShot;
    };
    const Case cases[] = {
        {"E/FX/BoomGrenade", true},     {"E/FX/ExplosionFire", true}, {"E/FX/SmokeBoom", true},
        {"E/FX/SmokeWhiteSoft", false}, {"E/FX/SoftFire", false},     {"E/FX/WarningSkull", false},
        {"E/FX/Help", false},           {"E/FX/Ring", false},
    };
    SetAssetsRoot(HM_TEST_ASSETS_DIR);
    for (const Case& c : cases) {
        // Each effect gets its own scene, so particles left by one cannot satisfy the check for
        // the next.
        Scene scene(c.path);
        Scene::SetActive(&scene);
        // Must exist before Instantiate, so that anything logged while loading the template is
        // caught.
        LogCapture log;
        // A Ref turns false once its object is destroyed, which the loop below depends on; a plain
        // pointer would dangle.
        Ref<GameObject> effect(Instantiate(c.path, {0, 0, 0}, glm::quat(1, 0, 0, 0)));
        ASSERT_TRUE(effect) << c.path;
        EXPECT_TRUE(log.messages().empty())
            << c.path << ": " << (log.messages().empty() ? "" : log.messages()[0]);
        RenderSystem& render = scene.system<RenderSystem>();
        // Ten steps of 0.05 s let half a second pass, giving effects time to emit before the frame
        // is gathered.
        for (int i = 0; i < 10; ++i) render.Update(0.05f);
        render.Gather(frame_, {320, 240}, fake_, 0.5f);
        EXPECT_FALSE(frame_.particles.empty()) << c.path;
        // Up to 400 steps of 0.05 s, or 20 s, ending early once the effect is gone. An effect that
        // is not one-shot must survive them all.
        for (int i = 0; i < 400 && effect; ++i) {
            render.Update(0.05f);
            scene.FlushDestroyed();
        }
        EXPECT_EQ(!effect, c.oneShot) << c.path;
    }
    // The last case's scene has been destroyed by now, so the fixture's own becomes active again.
    Scene::SetActive(scene_.get());
}

TEST_F(RenderSceneTest, TripwireTemplateDrawsTheLineItIsGiven) {
    SetAssetsRoot(HM_TEST_ASSETS_DIR);
    GameObject* wire = Instantiate("E/FX/DrawLine");
    ASSERT_NE(wire, nullptr);
    auto* line = wire->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Two points make one line. Its width is not set here, so the 0.02 checked below comes from
    // the template.
    line->SetPositions({{0, 0.3f, 0}, {2, 0.3f, 1}});
    system().Gather(frame_, {320, 240}, fake_, 0.0f);
    ASSERT_EQ(frame_.lines.size(), 1u);
    EXPECT_FLOAT_EQ(frame_.lines[0].width, 0.02f);
    EXPECT_EQ(frame_.lines[0].end, glm::vec3(2, 0.3f, 1));
}

// What reaches the pixels: a fixture with a real (offscreen) renderer.
class RenderScenePixelTest : public RenderSceneTest {
protected:
    static constexpr glm::ivec2 kSize{96, 64};

    // One context serves the whole suite; the scenes are what change from test to test.
    static void SetUpTestSuite() { gl_.Open(kSize, "scene pixel test"); }
    static void TearDownTestSuite() { gl_.Close(); }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so CentrePixel can use the renderer
        // without checking it.
        if (!gl_) GTEST_SKIP() << "no OpenGL 3.3 context could be made: " << gl_.why;
    }
    // Takes the current scene through the full path of gathering, drawing and reading back, so
    // changes made to components since the last call show up.
    glm::vec3 CentrePixel() {
        RendererResources resources(*gl_.renderer);
        system().Gather(frame_, kSize, resources, 0.0f);
        // Set after Gather and before Render, so that every picture is drawn with these fixed
        // values.
        frame_.post = PostEffects{1.0f, 1.0f, 0.0f, 0.0f};
        gl_.renderer->Render(frame_, kSize);
        // Averages the 4 by 4 block around the middle, x 46 to 49 and y 30 to 33, so the result
        // does not hang on one pixel.
        return glm::vec3(ReadScreen(kSize).Average(kSize.x / 2 - 2, kSize.y / 2 - 2, 4, 4));
    }

    static inline test::OffscreenRenderer gl_;
};

TEST_F(RenderScenePixelTest, HiddenRenderersDrawNothing) {
    struct Case {
        const char* what;
        // Given both the box and the camera, since a case may hide the box from either side.
        std::function<void(MeshRenderer&, Camera&)> hide;
        bool drawn;
    };
    const Case cases[] = {
        {"a plain box", [](MeshRenderer&, Camera&) {}, true},
        {"a disabled renderer", [](MeshRenderer& r, Camera&) { r.setEnabled(false); }, false},
        {"an inactive object", [](MeshRenderer& r, Camera&) { r.gameObject().SetActive(false); }, false},
        {"NoRender on the object", [](MeshRenderer& r, Camera&) { r.gameObject().AddComponent<NoRender>(); },
         false},
        {"NoRender switched off again",
         [](MeshRenderer& r, Camera&) { r.gameObject().AddComponent<NoRender>().setEnabled(false); }, true},
        {"its layer left out of the camera's mask",
         [](MeshRenderer& r, Camera& c) {
             // Both steps are needed: the mask drops the FPS layer alone, so a box on another
             // layer would still be drawn.
             r.gameObject().setLayer(Layers::NameToLayer("FPS"));
             c.cullingMask = Layers::AllExcept({"FPS"});
         },
         false},
    };
    for (const Case& c : cases) {
        FreshScene();
        Camera& camera = AddCamera("Eye", {0, 0, -3}, 0.0f);
        MeshRenderer& box = AddBox("Box", {0, 0, 0}, {1, 0.2f, 0.2f, 1});
        c.hide(box, camera);
        // The box's red is 1, so more than 0.5 in the middle means it was drawn.
        EXPECT_EQ(CentrePixel().r > 0.5f, c.drawn) << c.what;
    }
}

TEST_F(RenderScenePixelTest, SwitchingCamerasChangesTheView) {
    Camera& toRed = AddCamera("ToRed", {0, 0, -3}, 0.0f);
    Camera& toGreen = AddCamera("ToGreen", {20, 0, -3}, 0.0f);
    AddBox("Red", {0, 0, 0}, {1, 0, 0, 1});
    AddBox("Green", {20, 0, 0}, {0, 1, 0, 1});
    // One camera is on at a time, as both have depth 0 and nothing here would settle which is
    // drawn last.
    toGreen.setEnabled(false);
    EXPECT_GT(CentrePixel().r, 0.5f);
    toRed.setEnabled(false);
    toGreen.setEnabled(true);
    const glm::vec3 green = CentrePixel();
    EXPECT_GT(green.g, 0.5f);
    // Hardly any red may remain, which shows that the first camera's picture is gone and not mixed
    // with the second's.
    EXPECT_LT(green.r, 0.1f);
}

}  // namespace
}  // namespace engine
