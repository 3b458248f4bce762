/*
 * Checks which links OpenUrl accepts and what reaches the program it starts. The fixture points
 * HOLLOWMERE_URL_OPENER at a small recorder program, which writes its arguments to the file named
 * by HM_ARGV_RECORD; RecordedArguments waits for that file and splits it. Tests then compare the
 * arguments, or check that the call fails and that the reason was logged.
 */
#include "engine/platform/OpenUrl.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/platform/ScopedEnv.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

// The opener's recorded arguments, waiting up to `limit` for it to finish; none if it never ran.
std::optional<std::vector<std::string>> RecordedArguments(const std::filesystem::path& record,
                                                          std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    // The recorder renames a finished file into place, so once the file exists it can be read
    // whole.
    while (!std::filesystem::exists(record)) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(record, std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(in, argument, '\0')) arguments.push_back(argument);
    return arguments;
}

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.Set("HOLLOWMERE_URL_OPENER", HM_ARGV_RECORDER);
        env_.Set("HM_ARGV_RECORD", record_.c_str());
    }

    testing::TempFolder folder_;
    // Built from folder_, so it has to stay declared after it.
    std::filesystem::path record_ = folder_ / "argv";
    testing::ScopedEnv env_;
};

TEST_F(OpenUrlTest, AddressReachesTheOpenerAsOneUntouchedArgument) {
    // Characters a shell would act on: the link must arrive exactly as given.
    const std::string urls[] = {
        "https://example.com/a;b|c&d$(touch${IFS}x)`id`'q'\"r\">s<t*?~#frag",
        "HTTP://Example.com/UPPER",
        "mailto:someone@example.com?subject=Hi%20there",
    };
    for (const std::string& url : urls) {
        // A record left by the previous link would end the wait at once and be compared with the
        // wrong link.
        std::filesystem::remove(record_);
        ASSERT_TRUE(OpenUrl(url)) << url;
        auto arguments = RecordedArguments(record_, std::chrono::seconds(5));
        ASSERT_TRUE(arguments) << "the opener did not run for " << url;
        EXPECT_EQ(*arguments, std::vector<std::string>{url});
    }
}

TEST_F(OpenUrlTest, RefusesAnythingButWebAndMailLinks) {
    const char* kRefused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "example.com",
        "-h",
        "--help https://example.com",
        "http:",
        "https://",
        "https:example.com",
        "mailto:",
        "https://example.com/a b",
        "https://example.com/\nX-Injected: 1",
        "https://example.com/\t",
        "https://exa\x7Fmple.com",
    };
    for (const char* url : kRefused) {
        SCOPED_TRACE(url);
        // A new capture per link, so that the message from an earlier refusal cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(OpenUrl(url));
        EXPECT_TRUE(log.contains("refused"));
    }
    // One wait covers the whole list: a single opener started by a refused link would leave a
    // record.
    EXPECT_FALSE(RecordedArguments(record_, std::chrono::milliseconds(200)));
}

TEST_F(OpenUrlTest, FalseWhenTheOpenerCannotStart) {
    env_.Set("HOLLOWMERE_URL_OPENER", (folder_ / "no-such-opener").c_str());
    LogCapture log;
    EXPECT_FALSE(OpenUrl("https://example.com"));
    EXPECT_TRUE(log.contains("cannot start"));
}

}  // namespace
}  // namespace engine
