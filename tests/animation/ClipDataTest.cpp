// Clip and controller data: interpolation, faulty files, and the values a clip can drive
// besides transforms (active flags, registered fields, look-at targets).
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipParser.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "tests/animation/AnimationTestKit.h"

namespace {

using animtest::Frame;
using nlohmann::json;

// The second key is (1, 2, 0) at 1 s, so y must come out as twice x; this shows that the channels
// are sampled separately.
TEST(ClipData, InterpolationBetweenTwoKeys) {
    struct Case {
        const char* interpolation;
        float at, expected;
    };
    // "step" holds the earlier key until the next one. "smooth" follows 3t² - 2t³: at 0.25 that is
    // 0.1875 - 0.03125 = 0.15625, and at 0.5 it meets the straight line. Sampling at 5 s, past the
    // last key, gives the last key's value.
    for (const Case& c :
         {Case{"step", 0.25f, 0.0f}, Case{"linear", 0.25f, 0.25f}, Case{"smooth", 0.25f, 0.15625f},
          Case{"smooth", 0.5f, 0.5f}, Case{"linear", 5.0f, 1.0f}}) {
        SCOPED_TRACE(std::string(c.interpolation) + " at " + std::to_string(c.at));
        const auto clip = engine::ParseClip(
            json::parse(
                std::string(R"({"tracks": [{"target": "A", "property": "position", "interpolation": ")") +
                c.interpolation + R"(", "keys": [[0, [0, 0, 0]], [1, [1, 2, 0]]]}]})"),
            "test");
        ASSERT_TRUE(clip);
        float out[3];
        clip->tracks[0].Sample(c.at, out);
        EXPECT_NEAR(out[0], c.expected, 1e-6f);
        EXPECT_NEAR(out[1], 2.0f * c.expected, 1e-6f);
    }
}

// Every text here is valid JSON, so the refusal comes from the clip or controller parser and not
// from json::parse.
TEST(ClipData, FaultyClipsAndControllersAreRefusedWithAReason) {
    struct Case {
        const char* clip;
        const char* reason;
    };
    // `reason` is a piece of the message that must be logged, so rewording a parser message can
    // fail this test. For example, an event at 2 s in a clip of length 1 must be answered with
    // "shorter".
    const Case clips[] = {
        {R"({"tracks": [{"target": "A", "property": "colour", "keys": [[0, 1]]}]})", "colour"},
        {R"({"tracks": [{"property": "position", "keys": [[1, [0,0,0]], [0, [1,1,1]]]}]})", "ascending"},
        {R"({"tracks": [{"property": "position", "keys": [[0, [0,0]]]}]})", "3 numbers"},
        {R"({"tracks": [{"property": "field", "field": "intensity", "keys": [[0, 1]]}]})", "component"},
        {R"({"tracks": [{"property": "scale", "interpolation": "cubic", "keys": [[0, [1,1,1]]]}]})", "cubic"},
        {R"({"length": 1, "events": [{"time": 2, "operation": "Go"}]})", "shorter"},
        {R"({"events": [{"time": 2}]})", "operation"},
        {R"({"tracks": [{"property": "position"}]})", "keys"},
    };
    for (const Case& c : clips) {
        SCOPED_TRACE(c.clip);
        // A new capture per case keeps an earlier case's message from satisfying this one.
        engine::LogCapture log;
        EXPECT_FALSE(engine::ParseClip(json::parse(c.clip), "test"));
        EXPECT_TRUE(log.contains(c.reason));
    }
    // The same struct serves again, with `clip` now holding a controller's text. The cases cover
    // an empty state list, a repeated state name, references to undeclared states or parameters, a
    // clip that cannot be loaded, an unknown procedural kind and a parameter that is not a bool.
    const Case controllers[] = {
        {R"({"states": []})", "states"},
        {R"({"states": [{"name": "a", "clip": {}}, {"name": "a", "clip": {}}]})", "own"},
        {R"({"states": [{"name": "a", "clip": {}}], "transitions": [{"to": "b"}]})", "unknown states"},
        {R"({"states": [{"name": "a", "clip": {}}], "transitions": [{"to": "a", "when": {"run": true}}]})",
         "run"},
        {R"({"states": [{"name": "a", "clip": "NoSuchClip"}]})", "NoSuchClip"},
        {R"({"states": [{"name": "a", "procedural": {"kind": "dance"}}]})", "dance"},
        {R"({"states": [{"name": "a", "clip": {}}], "defaultState": "b"})", "defaultState"},
        {R"({"parameters": {"walk": 1}, "states": [{"name": "a", "clip": {}}]})", "walk"},
    };
    for (const Case& c : controllers) {
        SCOPED_TRACE(c.clip);
        engine::LogCapture log;
        EXPECT_FALSE(engine::ParseController(json::parse(c.clip), "test"));
        EXPECT_TRUE(log.contains(c.reason));
    }
}

// Stands in for a light or material component: values a clip drives by class and field name.
class Glow : public engine::Component {
public:
    // Both fields start at values that differ from what the test expects after a frame, so an
    // undriven field would show.
    float intensity = 1.0f;
    glm::vec4 color{1.0f};
};

// Holds the scene the clips act in. Tests build and pose their objects first, then attach the clip
// with AnimatorOn and run frames.
class ClipTargetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The registry is global and outlives the suite, so the class is registered once, under a
        // name of its own. This must happen before a test calls AddComponentByName or a track
        // names the component.
        engine::ClassRegistry::Global()
            .Add<Glow>("AnimTestGlow")
            .Field("intensity", &Glow::intensity)
            .Field("color", &Glow::color);
    }
    void SetUp() override { engine::Scene::SetActive(&scene); }
    // Wraps one clip in a controller with a single state, which then plays without a defaultState.
    // `clip` is spliced in as it stands, so it must be a complete JSON object.
    engine::Animator& AnimatorOn(engine::GameObject& object, const std::string& clip) {
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(animtest::Controller(R"({"states": [{"name": "s", "clip": )" + clip + "}]}"));
        return animator;
    }
    engine::Scene scene{"Targets"};
};

TEST_F(ClipTargetsTest, FieldAndActiveTracksDriveRegisteredComponentsAndChildren) {
    auto& root = scene.CreateObject("Room");
    auto& lamp = scene.CreateObject("Lamp", &root.transform());
    auto* glow = static_cast<Glow*>(lamp.AddComponentByName("AnimTestGlow"));
    // Capturing starts before the animator is set up, so the message about the unregistered
    // "range" field is caught whether it comes then or on the first frame. That track must not
    // stop the others.
    engine::LogCapture log;
    AnimatorOn(root, R"({"tracks": [
        {"target": "Lamp", "property": "field", "component": "AnimTestGlow", "field": "intensity",
         "keys": [[0, 1], [2, 3]]},
        {"target": "Lamp", "property": "field", "component": "AnimTestGlow", "field": "color",
         "keys": [[0, [1, 1, 1, 1]], [2, [0, 0, 1, 1]]]},
        {"target": "Lamp", "property": "field", "component": "AnimTestGlow", "field": "range", "keys": [[0, 5]]},
        {"target": "Lamp", "property": "active", "keys": [[0, true], [1.5, false]]}]})");
    // At 1 s both two-key field tracks are halfway: intensity between 1 and 3 is 2, and red
    // between 1 and 0 is 0.5. The active flag does not blend; it stays true until its key at 1.5
    // s, so the lamp goes off only in the second frame.
    Frame(scene, 1.0f);
    EXPECT_FLOAT_EQ(glow->intensity, 2.0f);
    EXPECT_FLOAT_EQ(glow->color.r, 0.5f);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_TRUE(log.contains("range"));
    Frame(scene, 1.0f);
    EXPECT_FALSE(lamp.activeSelf());
}

TEST_F(ClipTargetsTest, CameraPathFollowsKeysAndFacesItsTarget) {
    auto& cutscene = scene.CreateObject("Cutscene");
    // Moving the parent away from the origin tells local keys from world positions. At 1 s the
    // camera's local position is the midpoint (2, 2, -2), which is (12, 2, -2) in the world.
    cutscene.transform().setPosition({10, 0, 0});
    auto& camera = scene.CreateObject("Camera", &cutscene.transform());
    auto& actor = scene.CreateObject("Actor", &cutscene.transform());
    actor.transform().setLocalPosition({0, 1, 0});
    AnimatorOn(cutscene, R"({"tracks": [
        {"target": "Camera", "property": "position", "keys": [[0, [0, 2, -4]], [2, [4, 2, 0]]]},
        {"target": "Camera", "property": "lookAt", "object": "Actor"}]})");
    Frame(scene, 1.0f);
    const glm::vec3 position = camera.transform().position();
    EXPECT_NEAR(glm::distance(position, glm::vec3(12, 2, -2)), 0.0f, 1e-4f);
    const glm::vec3 toActor = glm::normalize(actor.transform().position() - position);
    // A dot product of 1 between unit vectors means that the camera looks straight at the actor.
    // The direction has to be taken from the camera's position in this same frame, after the
    // position track has moved it.
    EXPECT_NEAR(glm::dot(camera.transform().forward(), toActor), 1.0f, 1e-4f);
}

TEST_F(ClipTargetsTest, RelativeTracksOffsetTheBindPose) {
    auto& root = scene.CreateObject("Figure");
    auto& arm = scene.CreateObject("Arm", &root.transform());
    // This pose is set before the animator is added, and the relative keys build on it: height 1.2
    // plus 0.1 gives 1.3, while x keeps its 0.3.
    arm.transform().setLocalPosition({0.3f, 1.2f, 0});
    arm.transform().setLocalEulerAngles({0, 90, 0});
    AnimatorOn(root, R"({"tracks": [
        {"target": "Arm", "property": "position", "relative": true, "keys": [[0, [0, 0.1, 0]]]},
        {"target": "Arm", "property": "rotation", "relative": true, "keys": [[0, [30, 0, 0]]]}]})");
    Frame(scene, 0.1f);
    EXPECT_NEAR(glm::distance(arm.transform().localPosition(), glm::vec3(0.3f, 1.3f, 0)), 0.0f, 1e-5f);
    // The key's rotation is multiplied on the right, so it turns the arm about its own axes after
    // the bind rotation; swapping the factors gives another pose. The absolute dot product is
    // compared because q and -q are the same rotation.
    const glm::quat expected = engine::QuatFromEuler({0, 90, 0}) * engine::QuatFromEuler({30, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(arm.transform().localRotation(), expected)), 1.0f, 1e-5f);
}

// Three failed loads leave two messages: one for the path that climbs out of its folder and one
// for the missing controller, whose second request is silent. The library is global, so these
// names should not be requested by other tests in the same process.
TEST(AnimationLibrary, BadPathsAndMissingFilesGiveNoneOnce) {
    engine::LogCapture log;
    EXPECT_EQ(engine::AnimationLibrary::Global().LoadClip("../secrets"), nullptr);
    EXPECT_EQ(engine::AnimationLibrary::Global().LoadController("NoSuchController"), nullptr);
    EXPECT_EQ(engine::AnimationLibrary::Global().LoadController("NoSuchController"), nullptr);
    EXPECT_EQ(log.messages().size(), 2u);
}

}  // namespace
