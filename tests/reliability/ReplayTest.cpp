// A recorded monkey run replays to the same end state; a changed recording does not.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Recording.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace {

namespace fs = std::filesystem;

// Appends to `output` and does not clear it, so a caller that reuses the string has to empty it
// between runs. Returns -1 if the command did not exit normally, which matches no code expected
// here.
int RunGame(const std::string& args, std::string& output) {
    const std::string command =
        std::string(HM_GAME_BINARY) + " --assets " + HM_TEST_ASSETS_DIR + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Replay, AMonkeyRunReplaysToItsEndStateAndAChangedOneDoesNot) {
    const fs::path file = fs::temp_directory_path() / ("hm-replay-" + std::to_string(::getpid()) + ".json");
    std::string output;
    ASSERT_EQ(RunGame("--headless --scene PlayTest --device desktop --monkey 9 --seconds 20 --record " +
                          file.string(),
                      output),
              0)
        << output;
    std::string error;
    auto recording = engine::ReadRecording(file, error);
    ASSERT_TRUE(recording) << error;
    // 20 seconds at 60 frames a second. The event count below makes sure that the monkey really
    // did something, as an empty recording would replay without proving much.
    EXPECT_EQ(recording->frames, 1200u);
    ASSERT_GT(recording->events.size(), 100u);

    // Emptied so that "as recorded" can only come from the replay.
    output.clear();
    EXPECT_EQ(RunGame("--replay " + file.string(), output), 0) << output;
    EXPECT_NE(output.find("as recorded"), std::string::npos) << output;

    // The mouse turned a little further through the second half: the player ends up elsewhere.
    for (auto& e : recording->events)
        if (e.event.kind == engine::InputEventKind::MouseMove && e.frame >= 600) e.event.value.x += 50.0f;
    // Written over the same file. The recorded end state is left as it was, so the replay has to
    // notice that the altered input leads elsewhere and exit with 4.
    ASSERT_TRUE(engine::WriteRecording(*recording, file, error)) << error;
    output.clear();
    EXPECT_EQ(RunGame("--replay " + file.string(), output), 4) << output;
    fs::remove(file);
}

TEST(Replay, EventsSurviveTheFileExactly) {
    // Fractions such as -0.1 and 0.333333 have no exact binary form and 1.0e-7 is tiny, so any
    // rounding on the way through text would break the exact comparison.
    const engine::InputEvent events[] = {
        engine::InputEvent::KeyDown(engine::Key::E),
        engine::InputEvent::MouseMove({-0.1f, 1.0e-7f}),
        engine::InputEvent::Touch(engine::InputEventKind::TouchUp, 3, {1279.999f, 0.333333f}),
    };
    for (const auto& e : events) {
        engine::InputEvent back;
        ASSERT_TRUE(engine::FromJson(nlohmann::json::parse(engine::ToJson(e).dump()), back));
        EXPECT_EQ(back, e);
    }
    engine::InputEvent ignored;
    // Both must be refused and not forced to fit: 99 as an event kind, and 1e300, which a double
    // can hold but a float cannot.
    EXPECT_FALSE(engine::FromJson(nlohmann::json::parse("[99, 0, 0, 0]"), ignored));
    EXPECT_FALSE(engine::FromJson(nlohmann::json::parse("[0, 1, 1e300, 0]"), ignored));
}

// What a window's backend feeds in one frame, turned into events, rebuilds the same input model.
TEST(Replay, WindowInputBecomesEventsThatRebuildIt) {
    // Sets up the state before the frame under test: W and button 0 held, two fingers down. The
    // closing BeginFrame turns these into old input, so that only the step's own changes count as
    // new.
    auto lastFrame = [] {
        engine::Input::Reset();
        engine::Input::SetKey(engine::Key::W, true);
        engine::Input::TouchDown(1, {100.0f, 100.0f});
        engine::Input::TouchDown(2, {300.0f, 50.0f});
        engine::Input::SetMouseButton(0, true);
        engine::Input::BeginFrame();
    };
    using Step = std::function<void()>;
    // Each row is one frame of backend calls, and starts again from lastFrame without building on
    // the row before.
    const std::vector<std::pair<const char*, Step>> frames = {
        {"keys and buttons",
         [] {
             engine::Input::SetKey(engine::Key::W, false);
             engine::Input::SetKey(engine::Key::E, true);
             engine::Input::SetMouseButton(0, false);
         }},
        {"mouse",
         [] {
             engine::Input::AddMouseDelta({3.5f, -1.0f});
             engine::Input::AddMouseDelta({0.25f, 2.0f});
             engine::Input::SetMousePosition({640.0f, 200.0f});
         }},
        {"a held finger moves, another lifts",
         [] {
             // Finger 1 started at (100, 100), so its two moves together come to (30, -5). The
             // events have to reproduce that total as well as the final position.
             engine::Input::TouchMove(1, {120.0f, 90.0f});
             engine::Input::TouchMove(1, {130.0f, 95.0f});
             engine::Input::TouchUp(2, {310.0f, 60.0f});
         }},
        {"a tap within one frame, a new finger that moves",
         [] {
             // This finger is down and up within one frame, so comparing only which fingers are
             // down before and after would miss it.
             engine::Input::TouchDown(3, {500.0f, 500.0f});
             engine::Input::TouchUp(3, {505.0f, 502.0f});
             engine::Input::TouchDown(4, {10.0f, 10.0f});
             engine::Input::TouchMove(4, {40.0f, 12.0f});
         }},
    };
    for (const auto& [name, step] : frames) {
        SCOPED_TRACE(name);
        lastFrame();
        // A copy, because the step that follows changes the live state.
        const engine::detail::InputState before = engine::Input::state();
        step();
        const engine::detail::InputState after = engine::Input::state();
        const auto events = engine::InputChanges(before, after);
        // Goes back to the same starting state, so that the events alone must bring about
        // everything the step did.
        lastFrame();
        for (const auto& e : events) engine::ApplyInputEvent(e);
        const engine::detail::InputState& rebuilt = engine::Input::state();
        EXPECT_EQ(rebuilt.held, after.held);
        EXPECT_EQ(rebuilt.buttons, after.buttons);
        EXPECT_EQ(rebuilt.mouseDelta, after.mouseDelta);
        EXPECT_EQ(rebuilt.mousePosition, after.mousePosition);
        // An ASSERT, since the loop below indexes both lists with the same number.
        ASSERT_EQ(rebuilt.touches.size(), after.touches.size());
        for (std::size_t i = 0; i < after.touches.size(); ++i) {
            EXPECT_EQ(rebuilt.touches[i].fingerId, after.touches[i].fingerId);
            EXPECT_EQ(rebuilt.touches[i].position, after.touches[i].position);
            EXPECT_EQ(rebuilt.touches[i].deltaPosition, after.touches[i].deltaPosition);
            EXPECT_EQ(rebuilt.touches[i].phase, after.touches[i].phase);
        }
    }
    // The input model is static, so the held keys and fingers would otherwise carry over to later
    // tests in this process.
    engine::Input::Reset();
}

}  // namespace
