// A recorded monkey run replays to the same end state; a changed recording does not.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Recording.h"
#include "engine/input/InputEvent.h"

namespace {

namespace fs = std::filesystem;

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
    EXPECT_EQ(recording->frames, 1200u);
    ASSERT_GT(recording->events.size(), 100u);

    output.clear();
    EXPECT_EQ(RunGame("--replay " + file.string(), output), 0) << output;
    EXPECT_NE(output.find("as recorded"), std::string::npos) << output;

    // The mouse turned a little further through the second half: the player ends up elsewhere.
    for (auto& e : recording->events)
        if (e.event.kind == engine::InputEventKind::MouseMove && e.frame >= 600) e.event.value.x += 50.0f;
    ASSERT_TRUE(engine::WriteRecording(*recording, file, error)) << error;
    output.clear();
    EXPECT_EQ(RunGame("--replay " + file.string(), output), 4) << output;
    fs::remove(file);
}

TEST(Replay, EventsSurviveTheFileExactly) {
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
    EXPECT_FALSE(engine::FromJson(nlohmann::json::parse("[99, 0, 0, 0]"), ignored));
    EXPECT_FALSE(engine::FromJson(nlohmann::json::parse("[0, 1, 1e300, 0]"), ignored));
}

}  // namespace
