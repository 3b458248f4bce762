// Clip events: each fires once every time playback crosses it, however long the frames.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/ClassRegistry.h"
#include "tests/animation/AnimationTestKit.h"

namespace {

using animtest::Frame;

// Number of the frame being run, counted from 1. It is a global because operations take no
// arguments, so a Cue has no other way to learn it.
int gFrame = 0;

// Records on which frame each of its operations was called.
class Cue : public engine::Behaviour {
public:
    void Early() { calls.push_back("Early@" + std::to_string(gFrame)); }
    void Mid() { calls.push_back("Mid@" + std::to_string(gFrame)); }
    void Late() { calls.push_back("Late@" + std::to_string(gFrame)); }
    std::vector<std::string> calls;
};

// Puts a Cue on both the animator's object and its child, so a test can aim an event at either.
// Tests call Play to set the clip, Run to advance, then read the recorded calls.
class ClipEventTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ClassRegistry::Global()
            .Add<Cue>("AnimTestCue")
            .Operation("Early", &Cue::Early)
            .Operation("Mid", &Cue::Mid)
            .Operation("Late", &Cue::Late);
    }
    // Some tests call this again for each case. The new objects join the same scene and the
    // pointers move to them; the earlier ones stay and keep animating, but their calls go to their
    // own Cue and are not counted.
    void SetUp() override {
        engine::Scene::SetActive(&scene);
        gFrame = 0;
        root = &scene.CreateObject("Timeline");
        child = &scene.CreateObject("Prop", &root->transform());
        rootCue = static_cast<Cue*>(root->AddComponentByName("AnimTestCue"));
        childCue = static_cast<Cue*>(child->AddComponentByName("AnimTestCue"));
        animator = &root->AddComponent<engine::Animator>();
    }
    void Play(const std::string& clip) {
        animator->SetController(
            animtest::Controller(R"({"states": [{"name": "cut", "clip": )" + clip + "}]}"));
    }
    void Run(float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so a call made in the first frame is recorded as
            // "@1".
            ++gFrame;
            Frame(scene, step);
        }
    }

    engine::Scene scene{"Events"};
    engine::GameObject* root = nullptr;
    engine::GameObject* child = nullptr;
    Cue* rootCue = nullptr;
    Cue* childCue = nullptr;
    engine::Animator* animator = nullptr;
};

// The first frame whose end time is at or after `moment`, summing steps as a frame clock does.
int FirstFrameReaching(double moment, float step) {
    // The sum is kept in double while the steps are float, and rounding can decide which frame
    // reaches the moment, so adding is used instead of a division. With step 0.3, six frames reach
    // about 1.8 and the seventh about 2.1, giving 7 for a moment of 2.
    double time = 0.0;
    int frame = 0;
    while (time < moment) time += step, ++frame;
    return frame;
}

TEST_F(ClipEventTest, EventFiresOnceOnTheFirstFrameReachingItsTime) {
    for (const float step : {0.5f, 0.3f, 0.25f, 1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(step);
        SetUp();
        Play(R"({"length": 3, "events": [{"time": 2.0, "operation": "Mid"}]})");
        // Runs at least 4 s, beyond the clip's 3 s, so a repeated call at or after the end would
        // be recorded too. Step 0.3 needs 14 frames.
        Run(step, static_cast<int>(std::ceil(4.0f / step)));
        EXPECT_EQ(rootCue->calls,
                  std::vector<std::string>{"Mid@" + std::to_string(FirstFrameReaching(2.0, step))});
    }
}

TEST_F(ClipEventTest, OneLongFrameFiresEveryEventItPassesInOrder) {
    // The events are listed out of time order on purpose: they must fire by time, not by place in
    // the file. The first frame of 2.5 s passes all three, and the two frames after it must add
    // nothing.
    Play(R"({"length": 3, "events": [{"time": 2.0, "operation": "Late"}, {"time": 0.5, "operation": "Early"},
                                      {"time": 1.0, "operation": "Mid"}]})");
    Run(2.5f, 3);
    EXPECT_EQ(rootCue->calls, (std::vector<std::string>{"Early@1", "Mid@1", "Late@1"}));
}

TEST_F(ClipEventTest, LoopingClipFiresOncePerLoopCrossed) {
    struct Case {
        float eventTime, step;
        int frames, expected;
    };
    // The clip lasts 1 s. An event at 0.5 fires four times in 4 s, whether in steps of 0.25 or two
    // per frame in steps of 2. An event at 0 fires at the start and again at each wrap: twice in 1
    // s, four times in 3 s. An event at the very end, 1.0, fires at each wrap: twice in 2.5 s.
    for (const Case& c : {Case{0.5f, 0.25f, 16, 4}, Case{0.5f, 2.0f, 2, 4}, Case{0.0f, 0.25f, 4, 2},
                          Case{0.0f, 1.0f, 3, 4}, Case{1.0f, 0.1f, 25, 2}}) {
        SCOPED_TRACE(testing::Message() << "event " << c.eventTime << " step " << c.step);
        SetUp();
        Play(R"({"length": 1, "loop": true, "events": [{"time": )" + std::to_string(c.eventTime) +
             R"(, "operation": "Mid"}]})");
        Run(c.step, c.frames);
        EXPECT_EQ(static_cast<int>(rootCue->calls.size()), c.expected);
    }
}

TEST_F(ClipEventTest, EventOnADestroyedObjectIsSkipped) {
    Play(
        R"({"length": 3, "events": [{"time": 1.0, "target": "Prop", "component": "AnimTestCue", "operation": "Mid"},
                                      {"time": 1.0, "operation": "Late"}]})");
    Run(0.5f, 1);
    // The object goes after the clip has started but before the event is due at 1 s, in frame 2.
    // Flushing completes the removal outside a frame, and childCue must not be used from here on.
    // The event on the root at the same time still fires.
    scene.Destroy(*child);
    scene.FlushDestroyed();
    Run(0.5f, 3);
    EXPECT_EQ(rootCue->calls, std::vector<std::string>{"Late@2"});
}

TEST_F(ClipEventTest, EventThatRestartsItsOwnStateStopsTheRestOfThatFrame) {
    // "Mid" plays the state again from 0; the later event of the old pass must not fire.
    struct Restarter : engine::Behaviour {
        void Restart() { gameObject().GetComponent<engine::Animator>()->Play("cut"); }
    };
    engine::ClassRegistry::Global()
        .Add<Restarter>("AnimTestRestarter")
        .Operation("Restart", &Restarter::Restart);
    root->AddComponentByName("AnimTestRestarter");
    Play(
        R"({"length": 3, "events": [{"time": 1.0, "operation": "Restart"}, {"time": 1.5, "operation": "Late"}]})");
    // One frame of 2 s would pass both events. The restart at 1.0 drops the one at 1.5 and also
    // the rest of the frame's time, so the state stands at exactly 0.
    Run(2.0f, 1);
    EXPECT_TRUE(rootCue->calls.empty());
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
}

}  // namespace
