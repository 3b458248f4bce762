#pragma once
// A run written down: its arguments (seed and settings included), every input event by frame, how
// many frames it ran and the state it ended in. Replaying the events before the same frames of a
// run started with the same arguments ends in the same state.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct RecordedEvent {
    std::uint64_t frame = 0;  // applied before this frame (0 = the first)
    InputEvent event;
};

struct Recording {
    std::vector<std::string> args;  // the run's arguments without --record, --replay and --monkey
    std::uint64_t frames = 0;
    std::uint64_t stateHash = 0;
    std::vector<RecordedEvent> events;  // in frame order
    // A window's run: each frame's length and the drawable size the interface was laid out for
    // (a replay runs headless with them). Empty for headless runs, whose frames are all alike.
    std::vector<float> frameTimes;
    int screenWidth = 0, screenHeight = 0;
    // What the run found in the player's folders when it started (the save file, the preferences), by
    // path under the folder root ("data/save.dat"): a run's start depends on them as much as on its seed.
    std::map<std::string, std::string> files;
};

// The files of the config and data folders as they are now (see Recording::files).
std::map<std::string, std::string> CaptureHomeFiles();
// Writes `files` under `root` as the config and data folders of a run that uses that root.
bool RestoreHomeFiles(const std::map<std::string, std::string>& files, const std::filesystem::path& root);

// False (with `error`) when the file cannot be written.
bool WriteRecording(const Recording& recording, const std::filesystem::path& file, std::string& error);
// None (with `error` naming the file and the place) when it is not a recording.
std::optional<Recording> ReadRecording(const std::filesystem::path& file, std::string& error);

}  // namespace engine
