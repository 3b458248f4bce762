// The faults found by trying the game as a hostile or unlucky user would, one case each, every one
// with its own small fixture in tests/data/findings. Each now gives one clear error (or refuses with
// exit code 2) and the game goes on.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/app/RunStats.h"
#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/XdgPaths.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/save/SaveCipher.h"
#include "engine/save/SavePackage.h"
#include "game/core/level/CoreRegistration.h"
#include "game/core/level/LoadGame.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/SaveLoad.h"
#include "game/main/GameSetup.h"
#include "game/story/PromoStart.h"
#include "tests/reliability/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;
using game::VariblesGlobal;

// Shared by the settings, Seal and the SavePackage opened directly, which must agree for a sealed
// fixture to be readable.
constexpr const char* kPassword = "Hm7qR2xLp9";

const fs::path kFixtures = fs::path(HM_TEST_DATA_DIR) / "findings";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture with "@DEEP@" replaced by `depth` nestings of open ... close.
std::string Fixture(const std::string& name, int depth = 0, const std::string& open = "",
                    const std::string& close = "") {
    // With depth 0 the text is returned as it is, without looking for a marker.
    std::string text = Read(kFixtures / name);
    if (depth == 0) return text;
    std::string deep;
    // Sized up front because the nesting is large: 100,000 levels of a 14-character opening and a
    // 2-character closing come to 1.6 million characters.
    deep.reserve(depth * (open.size() + close.size()));
    for (int i = 0; i < depth; ++i) deep += open;
    for (int i = 0; i < depth; ++i) deep += close;
    // All openings come before all closings, so depth 2 with "[" and "]" gives "[[]]". The fixture
    // must contain the marker: if it is missing, find returns npos and replace throws.
    return text.replace(text.find("@DEEP@"), 6, deep);
}

// One row of the table. `check` is given the whole row, so each kind of fault picks the fields it
// needs, and what `expected` is compared with depends on that check.
struct Finding {
    const char* name;
    const char* fixture;
    std::function<void(const Finding&)> check;
    const char* expected;  // a fragment of the one error line (or of the refusal)
    int depth = 0;         // for "@DEEP@" fixtures
    const char* open = "";
    const char* close = "";
};

// Exactly one logged line contains `fragment`, and it names the file and the place.
void ExpectOneLine(const engine::LogCapture& log, const std::string& file, const std::string& fragment) {
    // Lines without the fragment are passed over, so other messages may appear. The count at the
    // end catches both a missing report and one given twice.
    int matching = 0;
    for (const std::string& line : log.messages()) {
        if (line.find(fragment) == std::string::npos) continue;
        ++matching;
        EXPECT_NE(line.find(file), std::string::npos) << line;
        EXPECT_NE(line.find("line "), std::string::npos) << line;
        // The nested fixtures run to millions of characters, so a message that quoted its input
        // would show up here.
        EXPECT_LT(line.size(), 400u) << "one readable line, not a dump";
    }
    EXPECT_EQ(matching, 1) << "expected one line with \"" << fragment << "\"";
}

// A scene the level would load; the engine keeps running the scene it had.
void LoadsAsScene(const Finding& f) {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    const fs::path root = fs::temp_directory_path() / ("hm-findings-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine reads it.
    std::ofstream(root / "scenes" / "Fixture.json", std::ios::binary)
        << Fixture(f.fixture, f.depth, f.open, f.close);
    engine::SetAssetsRoot(root);
    engine::Engine engine;
    engine.NewEmptyScene("Before").CreateObject("Survivor");
    // Starts capturing after the set-up, so that only the failed load and what follows is
    // searched.
    engine::LogCapture log;
    EXPECT_FALSE(engine.LoadSceneNow("Fixture"));
    ExpectOneLine(log, "Fixture.json", f.expected);
    // A frame is run after the refusal because a scene switch could still take effect there; the
    // old scene's object has to be present afterwards.
    engine.Frame(1.0f / 60.0f);
    EXPECT_NE(engine.scene().FindObjectByName("Survivor"), nullptr);
    // The assets root is shared by the whole process, so it is put back before the temporary
    // directory goes and the next case runs.
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    fs::remove_all(root);
}

// Works as the scene check does, but through the resource store, where "E/Fixture" stands for
// resources/E/Fixture.json under the root. Depth is not passed on, so a template row cannot use
// the nesting marker.
void LoadsAsTemplate(const Finding& f) {
    const fs::path root = fs::temp_directory_path() / ("hm-findings-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources" / "E");
    std::ofstream(root / "resources" / "E" / "Fixture.json", std::ios::binary) << Fixture(f.fixture);
    engine::SetAssetsRoot(root);
    // The store is global and outlives each case. Clearing it before and after keeps templates
    // from one assets root from being served under another.
    engine::ResourceStore::Global().Clear();
    engine::LogCapture log;
    EXPECT_EQ(engine::ResourceStore::Global().LoadTemplate("E/Fixture"), nullptr);
    ExpectOneLine(log, "Fixture.json", f.expected);
    engine::ResourceStore::Global().Clear();
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    fs::remove_all(root);
}

// Settings load from any path, so the fixture is read where it lies and no temporary root is
// needed.
void LoadsAsSettings(const Finding& f) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::Settings::LoadFile(kFixtures / f.fixture));
    ExpectOneLine(log, f.fixture, f.expected);
}

// The fixture as the decrypted content of the player's save file, read at a level start.
class SaveHome {
public:
    // Leftovers go first, then the save location is redirected, then the statics are reset. The
    // password is set after Settings::Clear, which would otherwise remove it.
    SaveHome() {
        fs::remove_all(home_);
        engine::SetXdgRootForTests(home_);
        engine::Settings::Clear();
        engine::Settings::Set("savePassword", kPassword);
        game::SaveLoad::ResetForTests();
        game::SetupGame::Reset();
        VariblesGlobal::ResetForTests();
    }
    // Undoes the process-wide changes even when a failed ASSERT leaves the check early. The random
    // source is put back here too, for the check that replaces it.
    ~SaveHome() {
        game::SaveLoad::ResetForTests();
        engine::SetSaveRandomSource(nullptr);
        engine::SetXdgRootForTests({});
        fs::remove_all(home_);
    }
    // Writes the plaintext as a properly encrypted save, so that a case tests what the content
    // does and not a decryption failure. The directory is made first because the home starts out
    // empty.
    void Seal(const std::string& plaintext) {
        const auto sealed = engine::SealSave(plaintext, kPassword, *engine::NewSaveSalt());
        fs::create_directories(file().parent_path());
        ASSERT_TRUE(engine::WriteFileAtomically(file(), *sealed, {}));
    }
    fs::path file() const { return engine::SavePackage::DefaultFile(); }
    // Looks for a sibling of the save file whose name starts with "save.dat.bad-". The directory
    // has to exist, which Seal sees to.
    bool SetAside() const {
        for (const auto& entry : fs::directory_iterator(file().parent_path()))
            if (entry.path().filename().string().starts_with("save.dat.bad-")) return true;
        return false;
    }

private:
    fs::path home_ = fs::temp_directory_path() / ("hm-findings-save-" + std::to_string(::getpid()));
};

// The level's start runs to its end with this save: the cutscene is there and the game paused for it.
void StartsTheLevelWithSave(const Finding& f) {
    // Declared before the engine so that it is destroyed after it: the engine shuts down while the
    // save location still points at the test directory.
    SaveHome home;
    home.Seal(Fixture(f.fixture, f.depth, f.open, f.close));
    game::RegisterCore();
    game::RegisterPromoStart();
    engine::SetAssetsRoot(HM_TEST_DATA_DIR);
    // This case takes its templates from the test data directory, so anything cached from the real
    // assets must go first.
    engine::ResourceStore::Global().Clear();
    engine::Engine engine;
    engine::LogCapture log;
    // The save is read by this component as the scene starts, so the damage is met during the
    // single frame below.
    engine.NewEmptyScene("Level").CreateObject("Bootstrap").AddComponent<game::LoadGame>();
    engine.Frame(1.0f / 60.0f);
    EXPECT_NE(engine.scene().FindObjectByName("PromoStart"), nullptr) << "the start cutscene was made";
    EXPECT_TRUE(VariblesGlobal::_GamePause);
    EXPECT_EQ(VariblesGlobal::QualitySettings, 2) << "defaults, not half of a bad file";
    for (const auto& a : game::SetupGame::_Achievements) EXPECT_FALSE(a._Completed);
    EXPECT_TRUE(home.SetAside()) << "the damaged file is kept aside, not loaded on every launch";
    // Looser than ExpectOneLine: it is enough that some line has the fragment, however many there
    // are and whether or not they name a file and line.
    bool reported = false;
    for (const std::string& line : log.messages())
        reported = reported || line.find(f.expected) != std::string::npos;
    EXPECT_TRUE(reported) << "no line with \"" << f.expected << "\"";
    engine::ResourceStore::Global().Clear();
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
}

// A code of -1 means that the command did not exit normally, which can match neither success (0)
// nor a refusal (2).
struct Exit {
    int code = -1;
    std::string output;
};

// Runs the real executable through a shell and collects both its output streams. Arguments are put
// in single quotes, so none of them may contain one.
Exit RunGame(const std::vector<std::string>& args) {
    std::string command = std::string(HM_GAME_BINARY) + " --assets " + HM_TEST_ASSETS_DIR;
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>&1";
    Exit exit;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A line longer than the buffer arrives in pieces, which are joined again in the output.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) exit.output += buffer;
    const int status = ::pclose(pipe);
    exit.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit;
}

// Each non-empty line is one whole argument, spaces included, so an option and its value belong on
// separate lines of the fixture.
std::vector<std::string> ArgsOf(const std::string& fixture) {
    std::vector<std::string> args;
    std::istringstream lines(Read(kFixtures / fixture));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) args.push_back(line);
    return args;
}

void RefusedOnTheCommandLine(const Finding& f) {
    const Exit exit = RunGame(ArgsOf(f.fixture));
    // The exact code matters: a crash or a run that merely failed would also be non-zero.
    EXPECT_EQ(exit.code, 2) << exit.output;
    EXPECT_NE(exit.output.find(f.expected), std::string::npos) << exit.output;
}

// Millions of frames: a fixed histogram, no allocation per frame, quantiles within one bin.
void StatsStayBounded(const Finding& f) {
    const nlohmann::json fixture = nlohmann::json::parse(Read(kFixtures / f.fixture));
    const auto cycle = fixture["cycle_ms"].get<std::vector<double>>();
    const long frames = fixture["frames"].get<long>();
    engine::RunStats stats;
    // Taken after the fixture is parsed and the statistics object is built, so that only the
    // FrameDone calls are counted. The JSON line below allocates, and therefore comes after the
    // comparison.
    const long before = test::gAllocations.load();
    // The fixture's short cycle of frame times repeats to fill the run, and is converted from
    // milliseconds to the seconds FrameDone takes.
    for (long i = 0; i < frames; ++i) stats.FrameDone(cycle[i % cycle.size()] / 1000.0, 1.0 / 60.0);
    EXPECT_EQ(test::gAllocations.load() - before, 0) << f.expected;
    const nlohmann::json line = nlohmann::json::parse(stats.ToJsonLine(0, 0));
    EXPECT_EQ(line["frames"].get<long>(), frames);
    // Quantiles come from bins, so they may be off by 12 percent: 0.12 * 16.5 is 1.98 ms here and
    // 0.12 * 40 is 4.8 ms for the next one. The maximum has no such allowance.
    EXPECT_NEAR(line["frame_ms_median"].get<double>(), fixture["median_ms"].get<double>(), 0.12 * 16.5);
    EXPECT_NEAR(line["frame_ms_p99"].get<double>(), fixture["p99_ms"].get<double>(), 0.12 * 40.0);
    EXPECT_DOUBLE_EQ(line["frame_ms_max"].get<double>(), 40.0);
}

bool NoRandomBytes(unsigned char*, std::size_t) {
    return false;
}

// With the system random source failing, a save is refused and the file on disk stays as it was.
void SaveRefusedWithoutRandomBytes(const Finding& f) {
    SaveHome home;
    home.Seal(Fixture(f.fixture));
    const std::string before = Read(home.file());
    engine::SavePackage package({home.file(), kPassword});
    // Shows that the sealed file was really opened, and that changing the value to 1 leaves
    // something different to save.
    ASSERT_EQ(package.GetInt("QualitySettings", 0), 4);
    package.SetInt("QualitySettings", 1);
    // Replaced only now, because Seal above needs a salt of its own.
    engine::SetSaveRandomSource(NoRandomBytes);
    engine::LogCapture log;
    EXPECT_FALSE(package.Save());
    // Comparing the encrypted bytes shows that the file was not rewritten at all, not even with
    // equal content.
    EXPECT_EQ(Read(home.file()), before);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_NE(log.messages()[0].find(f.expected), std::string::npos) << log.messages()[0];
    engine::SetSaveRandomSource(nullptr);
    EXPECT_TRUE(package.Save()) << "saves again once the source works";
}

// Random input that plays: it walked, pressed the screen's buttons and broke nothing.
void MonkeyPlays(const Finding& f) {
    const Exit exit = RunGame(ArgsOf(f.fixture));
    ASSERT_EQ(exit.code, 0) << exit.output;
    // The report is the last thing printed, after any log lines, so the last match is used and
    // everything from there on is parsed. This relies on "broken" being the first key of the
    // report.
    const std::size_t at = exit.output.rfind("{\"broken\"");
    ASSERT_NE(at, std::string::npos) << exit.output;
    const nlohmann::json report = nlohmann::json::parse(exit.output.substr(at));
    // The row's expected text is empty, meaning that nothing broke.
    EXPECT_EQ(report["broken"], f.expected);
    EXPECT_GT(report["walks"].get<int>(), 0);
    EXPECT_GT(report["metres_walked"].get<double>(), 5.0);
    EXPECT_GT(report["buttons_pressed"].get<int>(), 0);
    EXPECT_EQ(report["faults"].get<int>(), 0);
}

TEST(Findings, EachGivesAClearErrorAndTheGameGoesOn) {
    game::LoadProjectTables(HM_TEST_ASSETS_DIR);
    game::RegisterAllClasses();
    // The number at the start of a name groups the cases of one fault. Rows without a depth use
    // their fixture exactly as stored.
    const std::vector<Finding> findings = {
        {"1: fog beyond double range in a scene", "scene-fog-overflow.json", LoadsAsScene, "number overflow"},
        {"1: the same in a template", "template-fog-overflow.json", LoadsAsTemplate, "number overflow"},
        {"1: the same in settings.json", "settings-fog-overflow.json", LoadsAsSettings, "number overflow"},
        {"1: a 15-byte fuzzed scene", "scene-fuzzed-15-bytes.json", LoadsAsScene, "number overflow"},
        {"3: a save nested a million levels deep in a record", "save-deep-records.json",
         StartsTheLevelWithSave, "nested deeper than 64 levels", 1'000'000, "[", "]"},
        {"3: a scene nested 100,000 levels deep", "scene-deep.json", LoadsAsScene,
         "nested deeper than 64 levels", 100'000, "{\"children\": [", "]}"},
        {"4: an achievement record with \"_ID\": \"x\"", "save-achievement-id-text.json",
         StartsTheLevelWithSave, "\"_ID\" is not a whole number"},
        {"5: --seconds inf", "args-seconds-inf.txt", RefusedOnTheCommandLine,
         "--seconds must be a number from 0.001 to 1000000"},
        {"5: --seconds 1e308", "args-seconds-huge.txt", RefusedOnTheCommandLine,
         "--seconds must be a number from 0.001 to 1000000"},
        {"5: --frames 2^64-1", "args-frames-max.txt", RefusedOnTheCommandLine,
         "--frames must be a whole number from 1 to 100000000"},
        {"5: --at 1e308", "args-at-huge.txt", RefusedOnTheCommandLine,
         "--at must be a number from 0 to 3600"},
        {"5: --lang Klingon", "args-lang-unknown.txt", RefusedOnTheCommandLine, "--lang must be one of"},
        {"5: --mode nightmare", "args-mode-unknown.txt", RefusedOnTheCommandLine,
         "--mode must be one of ghost, easy, norm, hard"},
        {"5: --set debug=maybe", "args-set-debug-maybe.txt", RefusedOnTheCommandLine,
         "'debug' takes true or false, not 'maybe'"},
        {"5: --set device=3", "args-set-device-number.txt", RefusedOnTheCommandLine,
         "device '3' is not one of mobile, desktop"},
        {"5: --screenshot with --headless", "args-screenshot-headless.txt", RefusedOnTheCommandLine,
         "cannot go with --headless"},
        {"6: run statistics over millions of frames", "stats-frame-times.json", StatsStayBounded,
         "no allocation per frame"},
        {"7: the random source fails at a save", "save-good.json", SaveRefusedWithoutRandomBytes,
         "random source failed"},
        {"8: random input plays the game", "args-monkey-playtest.txt", MonkeyPlays, ""},
    };
    // The checks run one after another in the same process, which is why each restores the globals
    // it changes. A failed ASSERT ends only its own check, and the trace tells which row it was.
    for (const Finding& f : findings) {
        SCOPED_TRACE(f.name);
        f.check(f);
    }
}

}  // namespace
