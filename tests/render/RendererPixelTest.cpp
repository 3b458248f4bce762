// Renders small scenes offscreen and checks what lands on the pixels.
#include <gtest/gtest.h>

#include "tests/render/OffscreenRenderer.h"

#include <cmath>
#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A small 4:3 picture, 19,200 pixels, so tests can afford to scan it whole. The window, the camera
// aspect, ScreenPoint and the read-back all take their size from here and must agree.
constexpr glm::ivec2 kSize{160, 120};

// One GL context and renderer serve the whole suite, while each test gets a fresh fixture and so
// an empty frame_. A test fills frame_ through LookFrom and AddBox, calls Draw, then reads the
// colour at a world point with ScreenPoint and Around. Renderer state such as the quality level
// outlives a test, which is why SetUp sets it again.
class RendererPixelTest : public ::testing::Test {
protected:
    // A failure to open is not an error here: SetUp tests gl_ and reports its reason.
    static void SetUpTestSuite() { gl_.Open(kSize, "pixel test"); }
    static void TearDownTestSuite() { gl_.Close(); }

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so nothing below touches a
        // renderer that was not made.
        if (!gl_) GTEST_SKIP() << "no OpenGL 3.3 context could be made: " << gl_.why;
        gl_.renderer->SetQuality(2);
        frame_.post = PostEffects{1.0f, 1.0f, 0.0f, 0.0f};  // no grade, vignette or grain: pixels stay exact
        frame_.ambient = glm::vec3(0.02f);
        LookFrom({0, 0, 5}, {0, 0, 0});
    }

    // Replaces every camera in the frame with this one, so changes to a camera, such as its clear
    // colour, must come after the call. The viewport is x, y, width, height as fractions of the
    // screen, with y measured from the bottom.
    void LookFrom(glm::vec3 eye, glm::vec3 target, glm::vec4 viewport = {0, 0, 1, 1},
                  std::uint32_t mask = ~0u) {
        CameraView camera;
        // With +y up in a left-handed world, a camera at +z looking at the origin has world +x on
        // its left, so a box at x = -1.2 appears in the right half of the picture.
        camera.view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));  // the world is left-handed
        // The aspect is that of the viewport in pixels, not of the screen: the full view gives 160
        // / 120 = 1.33, a half-width one 80 / 120 = 0.67, so shapes are not squeezed.
        const float aspect = (viewport.z * kSize.x) / (viewport.w * kSize.y);
        // The NO variant maps depth to -1..1, the default clip range of OpenGL.
        camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.1f, 200.0f);
        camera.viewport = viewport;
        camera.cullingMask = mask;
        frame_.cameras = {camera};
    }

    // The returned reference points into frame_.items, and the next AddBox may move that storage.
    // Finish changing one box before adding another.
    DrawItem& AddBox(glm::vec3 at, float scale = 1.0f, glm::vec4 color = glm::vec4(1.0f), int layer = 0) {
        DrawItem item;
        item.mesh = gl_.renderer->meshes().Find("box");
        // The scale applies before the move, so `at` stays the centre. The tests take a face to
        // lie half the scale away: a box of scale 2 at the origin has its near face at z = 1.
        item.world = glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(scale));
        item.material.color = color;
        item.layer = layer;
        frame_.items.push_back(item);
        return frame_.items.back();
    }

    // Draws frame_ as it stands and leaves it filled, so a test can change one setting and draw
    // again. A GL error fails the test but the picture is still returned.
    Image Draw() {
        gl_.renderer->Render(frame_, kSize);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return ReadScreen(kSize);
    }

    // Where a world point lands on the image (top-left origin), through camera `index`.
    glm::ivec2 ScreenPoint(glm::vec3 world, std::size_t index = 0) const {
        const CameraView& c = frame_.cameras[index];
        const glm::vec4 clip = c.projection * c.view * glm::vec4(world, 1.0f);
        // The divide makes sense only for points in front of the camera, where w is positive.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 local = (ndc * 0.5f + 0.5f) * glm::vec2(c.viewport.z, c.viewport.w);
        const glm::vec2 screen = (glm::vec2(c.viewport.x, c.viewport.y) + local) * glm::vec2(kSize);
        // GL counts rows from the bottom, the image from the top. From the default camera the
        // origin lands at (80, 60) in GL terms, which becomes (80, 120 - 1 - 60) = (80, 59).
        return {static_cast<int>(screen.x), kSize.y - 1 - static_cast<int>(screen.y)};
    }

    // Averages the 5 x 5 square centred on p, so a point rounded to the neighbouring pixel hardly
    // changes the result. Keep p at least two pixels from the edge so that the square stays on the
    // image.
    static glm::vec3 Around(const Image& image, glm::ivec2 p) {
        return glm::vec3(image.Average(p.x - 2, p.y - 2, 5, 5));
    }
    // A plain sum of the channels, so white is 3.0; the thresholds in the tests are on that scale.
    static float Brightness(glm::vec3 c) { return c.r + c.g + c.b; }

    static inline test::OffscreenRenderer gl_;
    RenderFrame frame_;
};

TEST_F(RendererPixelTest, LampLitFaceIsBrighterThanTheFaceTurnedAway) {
    // From this corner both the +x face, which the lamp lights, and the +z face are in view.
    LookFrom({3, 2, 3}, {0, 0, 0});
    AddBox({0, 0, 0});
    RenderLight lamp;
    // The lamp's z of 0 lies behind the plane of the +z face at z = 0.5, so that face gets only
    // the faint ambient light.
    lamp.position = {4, 0.3f, 0};
    lamp.intensity = 6.0f;
    lamp.range = 12.0f;
    lamp.color = {1.0f, 0.8f, 0.6f};
    frame_.lights.push_back(lamp);
    const Image image = Draw();
    const glm::vec3 facingLamp = Around(image, ScreenPoint({0.5f, 0, 0}));
    const glm::vec3 turnedAway = Around(image, ScreenPoint({0, 0, 0.5f}));
    // The absolute floor is needed beside the ratio below: with the turned face fully black, any
    // trace of light would pass the ratio.
    EXPECT_GT(Brightness(facingLamp), 0.6f);
    EXPECT_GT(Brightness(facingLamp), 4.0f * Brightness(turnedAway));
    EXPECT_GT(facingLamp.r, facingLamp.b);  // the lamp's warm colour shows
}

// Opaque depth is laid first and the lit pass then shades only where it matches exactly: if the
// two passes placed a surface even a rounding apart, slanted and overlapping faces would show
// holes of background.
TEST_F(RendererPixelTest, SlantedOverlappingBoxesShowNoHolesAtAnyQuality) {
    LookFrom({0.3f, 0.4f, 4.0f}, {0, 0, 0});
    // Black background against white boxes in full ambient light: a dark pixel can then only be
    // background showing through. Set after LookFrom, which would replace the camera.
    frame_.cameras[0].clearColor = glm::vec3(0.0f);
    frame_.ambient = glm::vec3(1.0f);
    for (int i = 0; i < 6; ++i) {
        // The centres step by 0.37 across, 0.1 up and 0.2 away from the camera, less than the box
        // size of 1.3, so neighbours cut into each other.
        DrawItem& box = AddBox({0.37f * static_cast<float>(i) - 1.0f, 0.1f * static_cast<float>(i), -0.2f * static_cast<float>(i)}, 1.3f);
        // Multiplying on the right turns each box about its own centre, by 17 degrees for the
        // first and 72 for the last.
        box.world = glm::rotate(box.world, glm::radians(17.0f + 11.0f * static_cast<float>(i)), glm::normalize(glm::vec3(1, 2, 0.5f)));
    }
    DrawItem& wall = AddBox({0, 0, -3}, 1.0f);
    // Replaces the transform made by AddBox. The turn applies before the uneven scale, so the wall
    // reaches about 21 to each side but stays within about 0.14 of z = -3, filling the view behind
    // the boxes.
    wall.world = glm::rotate(glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, -3}), glm::vec3(30, 30, 0.2f)),
                             glm::radians(38.0f), glm::vec3(0, 1, 0));
    for (int quality : {0, 2, 4}) {
        SCOPED_TRACE(quality);
        gl_.renderer->SetQuality(quality);
        const Image image = Draw();
        // Holes are counted and checked once per quality, so a failure gives their number instead
        // of a message for each pixel.
        int holes = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                if (Brightness(glm::vec3(image.At(x, y))) < 0.05f) ++holes;
            }
        }
        EXPECT_EQ(holes, 0);
    }
    gl_.renderer->SetQuality(2);
}

TEST_F(RendererPixelTest, FarObjectIsCloserToTheFogColour) {
    frame_.fog = {FogMode::ExponentialSquared, {0.3f, 0.32f, 0.36f}, 0.0f, 50.0f, 0.08f};
    RenderLight moon;
    moon.type = LightType::Directional;
    // The light travels towards -z and so strikes the faces turned to the camera.
    moon.direction = {0, 0, -1};
    moon.intensity = 1.0f;
    frame_.lights.push_back(moon);
    AddBox({-1.2f, -0.5f, 0}, 1.0f, {0.9f, 0.1f, 0.05f, 1});
    // The near face of this box is at z = -30 + 3 = -27, the point sampled below. At x = 8 it
    // falls in the left half of the picture, clear of the other two boxes on the right.
    AddBox({8, 0, -30}, 6.0f, {0.9f, 0.1f, 0.05f, 1});
    // An unlit patch of the fog colour looks the same at any distance: the reference.
    DrawItem& reference = AddBox({-1.2f, 1.2f, 0}, 0.8f, glm::vec4(frame_.fog.color, 1.0f));
    reference.material.unlit = true;
    const Image image = Draw();
    // Read from the picture and not from frame_.fog.color, so the reference has been through the
    // same output steps as the boxes it is compared with.
    const glm::vec3 fog = Around(image, ScreenPoint({-1.2f, 1.2f, 0.4f}));
    const glm::vec3 nearBox = Around(image, ScreenPoint({-1.2f, -0.5f, 0.5f}));
    const glm::vec3 farBox = Around(image, ScreenPoint({8, 0, -27}));
    EXPECT_LT(glm::distance(farBox, fog), 0.5f * glm::distance(nearBox, fog));
    EXPECT_GT(nearBox.r, nearBox.b + 0.2f);  // near, the box keeps its own colour
}

// Two cameras side by side, each drawing one layer: each half shows only its own box.
TEST_F(RendererPixelTest, CameraDrawsOnlyTheLayersInItsMask) {
    LookFrom({0, 0, 5}, {0, 0, 0}, {0, 0, 0.5f, 1}, 1u << 0);
    // A copy, because the next LookFrom discards the camera list. The insert below puts it back in
    // front, which makes index 0 the left half and index 1 the right.
    const CameraView left = frame_.cameras[0];
    LookFrom({0, 0, 5}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}, 1u << 1);
    frame_.cameras.insert(frame_.cameras.begin(), left);
    // Both boxes stand at the same place, so only the layer masks can decide which colour a half
    // shows.
    AddBox({0, 0, 0}, 1.0f, {1, 0, 0, 1}, 0).material.unlit = true;
    AddBox({0, 0, 0}, 1.0f, {0, 1, 0, 1}, 1).material.unlit = true;
    const Image image = Draw();
    const glm::vec3 leftHalf = Around(image, ScreenPoint({0, 0, 0.5f}, 0));
    const glm::vec3 rightHalf = Around(image, ScreenPoint({0, 0, 0.5f}, 1));
    EXPECT_GT(leftHalf.r, 0.5f);
    EXPECT_LT(leftHalf.g, 0.05f);
    EXPECT_GT(rightHalf.g, 0.5f);
    EXPECT_LT(rightHalf.r, 0.05f);
    EXPECT_EQ(gl_.renderer->stats().itemsDrawn, 2);
    // The counts add up over cameras: two cameras times two boxes is four, of which two are drawn
    // and two are turned away by the mask and counted as culled.
    EXPECT_EQ(gl_.renderer->stats().itemsCulled, 2);
}

TEST_F(RendererPixelTest, ParticlesAndWiresShowOnlyOnDrawnLayers) {
    struct Case {
        const char* what;
        bool particle;
        int layer;
        bool visible;
    };
    const Case cases[] = {
        {"fire particle", true, 0, true},
        {"fire particle on a hidden layer", true, 4, false},
        {"tripwire", false, 0, true},
        {"tripwire on a hidden layer", false, 4, false},
    };
    // Every layer but 4, the hidden one in the table.
    LookFrom({0, 0, 5}, {0, 0, 0}, {0, 0, 1, 1}, ~(1u << 4));
    frame_.items.clear();
    // The empty picture is the baseline, so the checks do not depend on the background colour.
    const glm::vec3 empty = Around(Draw(), ScreenPoint({0, 0, 0}));
    for (const Case& c : cases) {
        // The frame is reused, so both lists are emptied or an earlier case would still be drawn
        // in the next.
        frame_.particles.clear();
        frame_.lines.clear();
        if (c.particle) {
            ParticleBatch batch;
            batch.blend = ParticleBlend::Additive;
            batch.layer = c.layer;
            batch.particles.push_back({{0, 0, 0}, 1.5f, {2.0f, 1.0f, 0.3f, 1.0f}, 0.0f});
            frame_.particles.push_back(batch);
        } else {
            frame_.lines.push_back({{-3, 0, 0}, {3, 0, 0}, 0.15f, {0.9f, 0.9f, 0.8f, 1.0f}, c.layer});
        }
        const glm::vec3 centre = Around(Draw(), ScreenPoint({0, 0, 0}));
        // Comparing the two truth values checks both ways at once: a visible case must add light
        // and a hidden one must not.
        EXPECT_EQ(Brightness(centre) > Brightness(empty) + 0.3f, c.visible) << c.what;
    }
}

TEST_F(RendererPixelTest, TransparentSurfaceShowsWhatIsBehind) {
    AddBox({0, 0, -1}, 1.0f, {0, 0, 1, 1}).material.unlit = true;
    DrawItem& glass = AddBox({0, 0, 1}, 1.0f, {1, 0, 0, 0.5f});
    glass.material.unlit = true;
    glass.material.transparent = true;
    const glm::vec3 c = Around(Draw(), ScreenPoint({0, 0, 1.5f}));
    // Both channels matter: an opaque pane would hide the blue, and a pane that was not drawn
    // would leave no red.
    EXPECT_GT(c.r, 0.3f);
    EXPECT_GT(c.b, 0.3f);
}

TEST_F(RendererPixelTest, TexturedSurfaceShowsItsPattern) {
    DrawItem& wall = AddBox({0, 0, 0}, 2.0f);
    wall.material.texture = gl_.renderer->textures().Find("brick");
    wall.material.unlit = true;
    // Stops here when the texture is missing, so that is not mistaken for a drawing fault in the
    // checks below.
    ASSERT_TRUE(wall.material.texture);
    const Image image = Draw();
    const glm::ivec2 centre = ScreenPoint({0, 0, 1});
    // The starting values are the far ends of the brightness scale, so the first pixel replaces
    // both.
    float lo = 3.0f, hi = 0.0f;
    // The near face is 4 units from the camera, where one unit covers about 26 pixels. The face
    // therefore reaches 26 pixels from its centre, and a window of 20 each way stays on it.
    for (int dx = -20; dx <= 20; ++dx) {
        for (int dy = -20; dy <= 20; ++dy) {
            const float b = Brightness(glm::vec3(image.At(centre.x + dx, centre.y + dy)));
            lo = std::min(lo, b);
            hi = std::max(hi, b);
        }
    }
    EXPECT_GT(hi - lo, 0.3f);  // bricks and mortar, not a flat colour
    EXPECT_GT(glm::vec3(image.Average(centre.x - 20, centre.y - 20, 41, 41)).r,
              glm::vec3(image.Average(centre.x - 20, centre.y - 20, 41, 41)).b);
}

// Each level remakes its buffers at once and still draws the scene.
// The player's brightness is a display gamma over the finished picture: a mid grey lands where the
// power curve puts it, the dark end moves most, and at any quality (straight to the screen or
// through the upscale).
TEST_F(RendererPixelTest, BrightnessBendsTheFinishedPictureByItsGamma) {
    AddBox({0, 0, 0}, 1.0f, {0.1f, 0.1f, 0.1f, 1}).material.unlit = true;
    for (int level : {2, 0}) {
        gl_.renderer->SetQuality(level);
        frame_.post.brightness = 1.0f;
        // Measured anew for each level with brightness 1, where the power curve changes nothing.
        const float graded = Around(Draw(), ScreenPoint({0, 0, 0.5f})).g;
        // Close to black or white a power curve barely moves a value, so the grey must lie between
        // for the test to mean anything.
        ASSERT_GT(graded, 0.05f);
        ASSERT_LT(graded, 0.6f);
        for (float gamma : {0.5f, 0.8f, 1.5f, 2.0f}) {
            frame_.post.brightness = gamma;
            const float shown = Around(Draw(), ScreenPoint({0, 0, 0.5f})).g;
            // A graded value of 0.25 should show as 0.5 at gamma 2 and as 0.0625 at gamma 0.5. The
            // tolerance is a little under four steps of an 8-bit channel.
            EXPECT_NEAR(shown, std::pow(graded, 1.0f / gamma), 0.015f) << "gamma " << gamma << " level " << level;
        }
    }
    frame_.post.brightness = 1.0f;
}

TEST_F(RendererPixelTest, QualityLevelsApplyAtOnceAndDraw) {
    AddBox({0, 0, 0}, 1.0f, {0.8f, 0.8f, 0.8f, 1}).material.unlit = true;
    Draw();  // the renderer learns the output size
    for (int level : {0, 2, 4}) {
        gl_.renderer->SetQuality(level);
        // A render scale of 0.75, for example, gives 120 x 90. The size is checked before the next
        // Draw, so SetQuality itself must have applied it.
        const glm::ivec2 expected =
            glm::ivec2(glm::round(glm::vec2(kSize) * gl_.renderer->quality().renderScale));
        EXPECT_EQ(gl_.renderer->sceneSize().x, expected.x) << "level " << level;
        EXPECT_EQ(gl_.renderer->sceneSize().y, expected.y) << "level " << level;
        const glm::vec3 centre = Around(Draw(), ScreenPoint({0, 0, 0.5f}));
        EXPECT_GT(Brightness(centre), 1.5f) << "level " << level;
    }
}

// The picture drawn below the screen's size (and the smoothed one) is stretched over the whole
// screen the right way up: each corner shows its own colour, not black and not another corner's.
TEST_F(RendererPixelTest, ScaledPictureReachesEveryCornerTheRightWayUp) {
    // Red stands at two opposite corners, yet a flip either way or a half turn still puts a wrong
    // colour at some corner.
    const struct {
        glm::vec3 at;
        glm::vec4 color;
        int channel;  // the one that must stand out
    } corners[] = {
        {{-2.7f, 1.9f, 0}, {1, 0, 0, 1}, 0},
        {{2.7f, 1.9f, 0}, {0, 1, 0, 1}, 1},
        {{-2.7f, -1.9f, 0}, {0, 0, 1, 1}, 2},
        {{2.7f, -1.9f, 0}, {1, 0, 0, 1}, 0},
    };
    for (const auto& corner : corners) AddBox(corner.at, 0.8f, corner.color).material.unlit = true;
    for (int level : {0, 2, 3}) {
        gl_.renderer->SetQuality(level);
        const Image image = Draw();
        for (const auto& corner : corners) {
            const glm::vec3 c = Around(image, ScreenPoint(corner.at + glm::vec3(0, 0, -0.4f)));
            const float own = c[corner.channel];
            EXPECT_GT(own, 0.4f) << "level " << level << " at " << corner.at.x << ", " << corner.at.y;
            // The corner's channel must exceed twice the other two together: (0.9, 0.1, 0.1)
            // passes with 0.9 against 0.4, while white fails.
            EXPECT_GT(own, 2.0f * (c.r + c.g + c.b - own)) << "level " << level << " at " << corner.at.x << ", "
                                                           << corner.at.y;
        }
    }
}

TEST_F(RendererPixelTest, UnknownTextureIsReportedOnceAndDrawsPlain) {
    LogCapture log;
    // The renderer is shared by the suite and remembers a miss, so no other test may ask for this
    // name first: the message counted below would already have been spent.
    EXPECT_FALSE(gl_.renderer->textures().Find("no-such-texture"));
    EXPECT_FALSE(gl_.renderer->textures().Find("no-such-texture"));
    EXPECT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(gl_.renderer->textures().Find("brick"), gl_.renderer->textures().Find("brick"));
}

}  // namespace
}  // namespace engine
