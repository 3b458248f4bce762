/*
 * Reports events to the analytics log under a temporary XDG root and reads them back, through
 * ReadReported and as raw lines. The root and the clock are static settings shared by the whole
 * process, so the fixture sets the root before a test and clears both afterwards. One test covers
 * order, times and escaping, the other a damaged line.
 */
#include "engine/platform/Analytics.h"

#include <fstream>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/XdgPaths.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { SetXdgRootForTests(folder_.path()); }
    void TearDown() override {
        // Drops the test's lambda, which refers to a local variable that no longer exists by now.
        Analytics::SetClock({});
        SetXdgRootForTests({});
    }

    testing::TempFolder folder_;
};

TEST_F(AnalyticsTest, EventsAppendedInOrderWithWallTimeAndAppClock) {
    double gameClock = 12.5;
    Analytics::SetClock([&] { return gameClock; });
    Analytics::Report("StartGame");
    gameClock = 73.25;
    Analytics::Report("Escape \"Car\" ünïcode");

    EXPECT_EQ(Analytics::File(), folder_ / "state/analytics.jsonl");
    auto events = Analytics::ReadReported();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, "StartGame");
    EXPECT_EQ(events[0].clock, 12.5);
    EXPECT_EQ(events[1].event, "Escape \"Car\" ünïcode");
    EXPECT_EQ(events[1].clock, 73.25);
    const std::regex iso8601(R"(20\d\d-[01]\d-[0-3]\dT[0-2]\d:[0-5]\d:[0-6]\d\.\d{3}Z)");
    for (const auto& event : events) EXPECT_TRUE(std::regex_match(event.time, iso8601)) << event.time;

    // Each line is a standalone JSON object with exactly the three fields.
    std::ifstream in(Analytics::File());
    std::string line;
    while (std::getline(in, line)) {
        auto object = nlohmann::json::parse(line);
        EXPECT_EQ(object.size(), 3u) << line;
    }
}

TEST_F(AnalyticsTest, LineCutShortIsSkippedOnReadBack) {
    Analytics::Report("First");
    // The temporary stream closes when its statement ends, so the fragment is in the file before
    // the newline and the next report are appended.
    std::ofstream(Analytics::File(), std::ios::app) << "{\"event\":\"Half";
    std::ofstream(Analytics::File(), std::ios::app) << "\n";
    Analytics::Report("Second");
    auto events = Analytics::ReadReported();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, "First");
    EXPECT_EQ(events[1].event, "Second");
    EXPECT_LE(events[0].clock, events[1].clock);
}

}  // namespace
}  // namespace engine
