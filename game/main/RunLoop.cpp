/*
 * Drives the engine frame by frame through hooks and turns the way the run ended into an exit
 * code. Before a frame, InputFeed notes what the window changed and then applies the replay's or
 * the monkey's events; after it, the monkey checks the scene. The first failure is kept in
 * `broken`, which ends the loop. Once the loop is over the recording, the statistics and the
 * monkey's report are written, and only then is the exit code chosen.
 */
#include "game/main/RunLoop.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "engine/app/RunStats.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "game/main/Monkey.h"

namespace game {
namespace {

// Monkey runs print the process's memory this often (simulated seconds), for soak runs to follow.
constexpr double kMemoryEvery = 600.0;

// The second number in statm is the resident size in pages. At 4096 bytes a page, 25600 pages come
// out as 100.0. A file that cannot be opened or parsed gives 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

bool ShouldStop(const engine::AppOptions& options, double simulated, std::uint64_t frames) {
    if (options.frames && frames >= *options.frames) return true;
    // Simulated time is a sum of frame steps and can end a hair short of the limit: 9.9999999999
    // counts as 10 here, where a plain comparison would run one frame more.
    return options.seconds && simulated >= *options.seconds - 1e-9;
}

// Where the coming frame's input comes from beside the window: the monkey or the recording.
class InputFeed {
public:
    InputFeed(const engine::AppOptions& options, const RunStart& start) : replay_(start.replay) {
        if (options.monkeySeed) monkey_ = std::make_unique<Monkey>(*options.monkeySeed);
        if (options.record) record_.emplace().files = start.homeFiles;
    }

    // What the window fed since `before` (a player's keys, mouse and touches), for the recording.
    void Capture(const engine::detail::InputState& before, std::uint64_t frame, float dt) {
        if (!record_) return;
        for (const engine::InputEvent& e : engine::InputChanges(before, engine::Input::state()))
            record_->events.push_back({frame, e});
        // Added even when the frame had no events, so a captured frame always has its time in the
        // list.
        record_->frameTimes.push_back(dt);
        record_->screenWidth = engine::Screen::width();
        record_->screenHeight = engine::Screen::height();
    }

    void Feed(engine::Scene& scene, std::uint64_t frame) {
        if (replay_) {
            // The events must be in frame order, as the cursor only moves forward. With events at
            // frames 3, 3 and 7, frame 3 applies two, frames 4 to 6 none and frame 7 the last.
            for (; next_ < replay_->events.size() && replay_->events[next_].frame == frame; ++next_)
                Apply(frame, replay_->events[next_].event);
        } else if (monkey_) {
            for (const engine::InputEvent& e : monkey_->Plan(scene)) Apply(frame, e);
        }
    }

    Monkey* monkey() { return monkey_.get(); }
    std::optional<engine::Recording>& record() { return record_; }

private:
    // Fed events are written down here because Capture, which runs earlier in the frame, cannot
    // have seen them.
    void Apply(std::uint64_t frame, const engine::InputEvent& e) {
        engine::ApplyInputEvent(e);
        if (record_) record_->events.push_back({frame, e});
    }

    // Borrowed from RunStart, so the recording must outlive the feed; null when nothing is
    // replayed. When set, it goes before the monkey.
    const engine::Recording* replay_;
    std::size_t next_ = 0;
    std::unique_ptr<Monkey> monkey_;
    std::optional<engine::Recording> record_;
};

// Fills in what is known only at the end of the run; events and frame times were gathered on the
// way.
void WriteRecord(const engine::AppOptions& options, engine::Recording& record, std::uint64_t frames,
                 std::uint64_t hash) {
    record.args = options.recordedArgs;
    record.frames = frames;
    record.stateHash = hash;
    std::string error;
    if (!engine::WriteRecording(record, *options.record, error))
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
}

int CompareWithReplay(const engine::Recording& replay, std::uint64_t frames, std::uint64_t hash) {
    if (frames == replay.frames && hash == replay.stateHash) {
        std::printf("replay: %llu frames, end state %016llx as recorded\n",
                    static_cast<unsigned long long>(frames), static_cast<unsigned long long>(hash));
        return 0;
    }
    std::fprintf(stderr,
                 "hollowmere: replay ended after %llu frames in state %016llx; the recording has %llu "
                 "frames, %016llx\n",
                 static_cast<unsigned long long>(frames), static_cast<unsigned long long>(hash),
                 static_cast<unsigned long long>(replay.frames),
                 static_cast<unsigned long long>(replay.stateHash));
    return kExitReplayDiffers;
}

}  // namespace

int RunFrames(const engine::AppOptions& options, engine::Engine& engine, engine::SdlBackend* window,
              const RunStart& start) {
    engine::RunStats stats;
    InputFeed feed(options, start);
    double nextMemoryLine = kMemoryEvery;
    std::string broken;
    engine::detail::InputState before;
    engine::RunProgress done;
    engine::RunHooks hooks;
    // A copy, not a reference: Capture needs the old state to compare with the one the window's
    // events leave behind.
    hooks.beforeEvents = [&](const engine::RunProgress&) { before = engine::Input::state(); };
    hooks.beforeFrame = [&](const engine::RunProgress& p, float dt) {
        // Capture has to come before Feed. The other way round, fed events would be recorded
        // twice, once by Apply and once as a change of state.
        if (window) feed.Capture(before, p.frames, dt);
        feed.Feed(engine.scene(), p.frames);
    };
    hooks.frameThrew = [&](const engine::RunProgress& p, const std::exception& e) {
        broken = fmt::format("frame {} threw past the loop: {}", p.frames, e.what());
    };
    hooks.afterFrame = [&](const engine::RunProgress& p) {
        done = p;
        Monkey* monkey = feed.monkey();
        if (!monkey) return;
        // Skipped once something broke, so a later check cannot replace the first message.
        if (broken.empty()) broken = monkey->Check(engine.scene(), p.simulatedSeconds);
        if (p.simulatedSeconds >= nextMemoryLine) {
            std::printf("{\"memory_at\":%.0f,\"rss_mb\":%.1f,\"objects\":%zu}\n", p.simulatedSeconds,
                        ResidentMegabytes(), engine.scene().objectCount());
            std::fflush(stdout);
            nextMemoryLine += kMemoryEvery;
        }
    };
    engine.Run(
        [&](const engine::RunProgress& p) {
            return !broken.empty() || ShouldStop(options, p.simulatedSeconds, p.frames);
        },
        &stats, hooks);
    const double simulated = done.simulatedSeconds;
    const std::uint64_t frames = done.frames;
    // Taken once, so that the recording, the statistics line and the replay comparison all use the
    // same value.
    const std::uint64_t hash = engine.scene().StateHash();
    if (feed.record()) WriteRecord(options, *feed.record(), frames, hash);
    if (window && options.stats) window->ReportStats(stats);
    stats.SetExtra("rss_mb", ResidentMegabytes());
    if (options.stats) std::printf("%s\n", stats.ToJsonLine(engine.scene().objectCount(), hash).c_str());
    if (Monkey* monkey = feed.monkey()) std::printf("%s\n", monkey->Report(simulated, broken).c_str());
    // Tested before the replay comparison: a replay that also broke returns kExitBroken.
    if (!broken.empty()) {
        std::fprintf(stderr, "hollowmere: broken after %.1f s (frame %llu): %s\n", simulated,
                     static_cast<unsigned long long>(frames), broken.c_str());
        return kExitBroken;
    }
    if (start.replay) return CompareWithReplay(*start.replay, frames, hash);
    return window && !window->ok() ? 1 : 0;
}

}  // namespace game
