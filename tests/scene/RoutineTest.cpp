/*
 * Drives coroutines owned by a behaviour through whole engine frames and checks when they resume
 * and what ends them. The fixture builds an engine, an empty scene and one Waiter. Waiter's
 * routines write the engine's time or frame number into vectors, which the tests read after
 * stepping frames by hand. A routine passes its waits only while frames run, so a test has to step
 * far enough before it looks at the vectors.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/time/Time.h"

namespace {

class Waiter : public engine::Behaviour {
public:
    std::vector<double> resumedAt;
    std::vector<std::uint64_t> framesSeen;
    // Makes WaitTwice disable its own behaviour between its two waits, while the routine's body is
    // still running.
    bool stopSelfAfterFirstWait = false;

    engine::Routine WaitTwice(double seconds) {
        co_await engine::WaitSeconds(seconds);
        resumedAt.push_back(engine::Time::time());
        if (stopSelfAfterFirstWait) setEnabled(false);
        co_await engine::WaitSeconds(seconds);
        resumedAt.push_back(engine::Time::time());
    }
    engine::Routine CountFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            framesSeen.push_back(engine::Time::frameCount());
            co_await engine::NextFrame();
        }
    }
};

class Routines : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Test");
    Waiter& waiter = scene.CreateObject("Waiter").AddComponent<Waiter>();

    void RunSeconds(double seconds, float dt = 0.1f) {
        // The tiny margin keeps rounding in the summed frame times from adding a frame past the
        // requested end.
        const double end = engine::Time::time() + seconds - 1e-9;
        while (engine::Time::time() < end) engine.Frame(dt);
    }
};

TEST_F(Routines, ResumeAtTheFirstFrameAtOrAfterTheirWait) {
    engine.Frame(0.1f);  // t = 0.1
    waiter.StartRoutine(waiter.WaitTwice(1.0));
    // Started at 0.1, the waits end at 1.1 and 2.1; running to 2.6 passes both.
    RunSeconds(2.5);
    ASSERT_EQ(waiter.resumedAt.size(), 2u);
    EXPECT_NEAR(waiter.resumedAt[0], 1.1, 1e-6);
    EXPECT_NEAR(waiter.resumedAt[1], 2.1, 1e-6);
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndTheFirstStepRunsAtOnce) {
    engine.Frame(0.1f);
    waiter.StartRoutine(waiter.CountFrames(3));
    ASSERT_EQ(waiter.framesSeen.size(), 1u) << "runs up to its first wait inside StartRoutine";
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    // The first value was stored inside StartRoutine, so two frames add 2 and 3, and this one only
    // lets the loop finish.
    engine.Frame(0.1f);
    EXPECT_EQ(waiter.framesSeen, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(Routines, StopWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(engine::Scene&, Waiter&)> stop;
    };
    const std::vector<Case> cases = {
        {"destroyed object", [](engine::Scene& s, Waiter& w) { s.Destroy(w.gameObject()); }},
        {"destroyed behaviour", [](engine::Scene& s, Waiter& w) { s.Destroy(w); }},
        {"disabled behaviour", [](engine::Scene&, Waiter& w) { w.setEnabled(false); }},
        {"inactive object", [](engine::Scene&, Waiter& w) { w.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        Waiter& w = scene.CreateObject(c.name).AddComponent<Waiter>();
        engine.Frame(0.1f);
        w.StartRoutine(w.WaitTwice(0.5));
        EXPECT_EQ(scene.routines().activeCount(), 1u) << c.name;
        engine::Ref<Waiter> ref(w);
        c.stop(scene, w);
        // One second is longer than the 0.5 s wait, so a routine that outlived its owner would
        // resume here.
        engine.Frame(1.0f);
        EXPECT_EQ(scene.routines().activeCount(), 0u) << c.name;
        // The reference tests false once the behaviour is destroyed, so only the disabled and
        // inactive cases can read the vector.
        if (ref) {
            EXPECT_TRUE(ref->resumedAt.empty()) << c.name << ": resumed after its owner stopped";
        }
    }
}

TEST_F(Routines, ARoutineThatDisablesItsOwnerEndsCleanly) {
    engine.Frame(0.1f);
    waiter.stopSelfAfterFirstWait = true;
    waiter.StartRoutine(waiter.WaitTwice(0.2));
    RunSeconds(1.0);
    EXPECT_EQ(waiter.resumedAt.size(), 1u);
    EXPECT_EQ(scene.routines().activeCount(), 0u);
}

TEST_F(Routines, CannotStartOnAnInactiveBehaviour) {
    waiter.setEnabled(false);
    // A refused start returns 0. CountFrames stores a frame before its first wait, so the empty
    // vector shows that its body never ran.
    EXPECT_EQ(waiter.StartRoutine(waiter.CountFrames(2)), 0u);
    EXPECT_TRUE(waiter.framesSeen.empty());
}

}  // namespace
