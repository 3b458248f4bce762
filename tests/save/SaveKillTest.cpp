#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/save/SavePackage.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

constexpr const char* kPassword = "Zq7pLm2xK9";

// A payload whose content follows from its generation, so a file mixing two writes is detected. It is
// large enough that a kill often lands while its bytes are being written.
std::string PayloadOf(int generation) {
    return std::string((1 << 18) + generation % 7, static_cast<char>('a' + generation % 26));
}

void WriteGeneration(SavePackage& save, int generation) {
    save.SetInt("generation", generation);
    save.SetString("payload", PayloadOf(generation));
    save.Save();
}

// A child process saves new generations as fast as it can and is killed at an arbitrary moment; the
// file left behind must always open and hold one whole generation.
TEST(SavePackage, WriterKilledMidSaveLeavesOldOrNewFile) {
    testing::TempFolder folder;
    std::filesystem::path file = folder / "save.dat";
    SavePackage save({file, kPassword});
    WriteGeneration(save, 0);  // derives the key before the fork, so the child only writes
    auto start = std::chrono::steady_clock::now();
    WriteGeneration(save, 0);
    auto oneSave = std::chrono::steady_clock::now() - start;

    int lastSeen = 0;
    for (int round = 1; round <= 24; ++round) {
        SCOPED_TRACE(round);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = lastSeen + 1;; ++generation) WriteGeneration(save, generation);
        }
        // Spread the kills over the first few saves, so they land in every phase of a write.
        std::this_thread::sleep_for(oneSave * (round % 10) / 3);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SavePackage reopened({file, kPassword});
        int generation = reopened.GetInt("generation", -1);
        ASSERT_GE(generation, lastSeen) << "the file was lost or went back in time";
        EXPECT_EQ(reopened.GetString("payload", ""), PayloadOf(generation));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        // The backup would hide a torn main file from the checks above; a torn file is moved aside.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            ASSERT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos) << entry.path();
        lastSeen = generation;
    }
}

}  // namespace
}  // namespace engine
