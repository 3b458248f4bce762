#pragma once
// The executable's frame loop: frames until the run's limit, fed by the window, the monkey or a
// recording, written down with --record, checked against the recording with --replay.
#include <map>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/Recording.h"

namespace engine {
class SdlBackend;
}

namespace game {

// Exit codes beyond 0 (done) and 1 (could not start); 2 is a bad command line.
inline constexpr int kExitBroken = 3;         // the monkey found a broken invariant, or a frame threw
inline constexpr int kExitReplayDiffers = 4;  // a replay ended in another state than recorded

// What a run starts from beside its arguments: the recording it replays, or the player's files as
// they were when a recorded run started.
struct RunStart {
    const engine::Recording* replay = nullptr;
    std::map<std::string, std::string> homeFiles;
};

// Runs frames and returns the exit code.
int RunFrames(const engine::AppOptions& options, engine::Engine& engine, engine::SdlBackend* window,
              const RunStart& start);

}  // namespace game
