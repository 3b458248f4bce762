// Lore notes, easter eggs and the buried find the old map reveals.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "game/core/SetupGame.h"
#include "game/frontend/SaveLoad.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"
#include "game/world/ritual/EasterEgg.h"
#include "game/world/ritual/HiddenObject.h"
#include "game/world/ritual/LoreNote.h"
#include "tests/world/WorldFixture.h"

namespace {

using game::LoreNoteWindow;
using game::VariblesGlobal;

// The language and both flags are static. Clearing the flags makes the text tables load again;
// otherwise rows already read for the previous language would stay in use.
void UseLanguage(const std::string& language) {
    VariblesGlobal::SelectLanguage = language;
    game::VariblesGlobalText::_InitializationVariblesGlobal = false;
    game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
}

// Reads the row straight from the language's JSON file, so the expected text does not pass through
// the game tables being tested. Rows are keyed by their number as a string, and the row must
// exist, because a lookup in a const object does not create a missing key.
std::string FileRow(const std::string& language, int row) {
    std::ifstream in(std::string(HM_TEST_ASSETS_DIR) + "/text/" + language + ".json");
    const nlohmann::json j = nlohmann::json::parse(in);
    return j["VariblesGlobalText"][std::to_string(row)].get<std::string>();
}

class Notes : public test::WorldFixture {
protected:
    Notes() {
        Floor();
        Player();
        Frames(2);
    }
    // Runs after every test, including those of derived fixtures, so a chosen language does not
    // carry over into the next one.
    ~Notes() override { UseLanguage(""); }
    // Each call adds another note. The row is set after the component is made, so it must be in
    // place before _Action reads it.
    game::LoreNote& Note(int row) {
        auto& note = Box("Note", {1, 0.8f, 1}, {0.3f, 0.02f, 0.2f}).AddComponent<game::LoreNote>();
        note.IdTranslate = row;
        return note;
    }
    // Returns a marker when the window or its text is absent, so a comparison fails with a
    // readable message instead of following a null pointer.
    std::string WindowText() {
        LoreNoteWindow* window = LoreNoteWindow::instance.get();
        engine::Text* text = window ? window->_Text.get() : nullptr;
        return text ? text->text : "<no window>";
    }
};

// Twelve languages with four rows each open 48 windows in one scene, so each window must be closed
// and gone before the next note is used.
TEST_F(Notes, EachLoreRowOpensInEveryLanguage) {
    const char* languages[] = {"English",    "Russian",    "German", "French",  "Spanish",  "Italian",
                               "Portuguese", "Indonesian", "Arabic", "Chinese", "Japanese", "Korean"};
    for (const char* language : languages) {
        UseLanguage(language);
        for (int row : {10, 11, 13, 15}) {
            SCOPED_TRACE(std::string(language) + " row " + std::to_string(row));
            Note(row)._Action();
            const std::string expected = FileRow(language, row);
            // Without this, an empty row in the file would match an empty window and pass.
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(WindowText(), expected);
            ASSERT_TRUE(LoreNoteWindow::instance);
            const engine::Text* text = LoreNoteWindow::instance->_Text.get();
            // Arabic reads from right to left, so its text alone is anchored to the right edge.
            EXPECT_EQ(text->alignment, std::string(language) == "Arabic" ? engine::TextAnchor::UpperRight
                                                                         : engine::TextAnchor::UpperLeft);
            LoreNoteWindow::instance->_Close();
            // The closed window needs a frame to go away; until then the next note could be
            // refused.
            Frames(1);
            EXPECT_FALSE(LoreNoteWindow::instance);
        }
    }
}

TEST_F(Notes, OneWindowAtATimeAndThePauseHoldsUntilItCloses) {
    game::LoreNote& first = Note(10);
    game::LoreNote& second = Note(15);
    first._Action();
    second._Action();  // the same frame: the first window already counts as open
    Frames(3);
    EXPECT_EQ(scene().FindObjectsOfType<LoreNoteWindow>().size(), 1u);
    // Each note holds a reference to the window it opened, which shows whose call succeeded: the
    // first note has one and the refused note has none.
    EXPECT_TRUE(first.LoreNoteWindow);
    EXPECT_FALSE(second.LoreNoteWindow);
    EXPECT_TRUE(VariblesGlobal::_GamePause);
    EXPECT_FALSE(engine::Input::cursorLocked());
    // Tries again frames later, when the first window is fully up, to show that the refusal is not
    // limited to the frame of opening.
    second._Action();
    Frames(2);
    EXPECT_EQ(scene().FindObjectsOfType<LoreNoteWindow>().size(), 1u);
    EXPECT_TRUE(VariblesGlobal::_GamePause);

    LoreNoteWindow::instance->_Close();
    Frames(2);
    EXPECT_FALSE(VariblesGlobal::_GamePause);
    EXPECT_TRUE(engine::Input::cursorLocked());  // keyboard and mouse: locked again
    // The same note that was refused twice now opens, so a refusal leaves it usable.
    second._Action();
    Frames(1);
    EXPECT_EQ(WindowText(), game::VariblesGlobalText::Row(15));
}

TEST_F(Notes, ARowOutsideTheTablesIsReportedAndOpensNothing) {
    for (int row : {-1, 201, 5000}) {
        // Made anew for each row, so the count of one message covers that row alone.
        engine::LogCapture log;
        Note(row)._Action();
        Frames(1);
        EXPECT_FALSE(LoreNoteWindow::instance) << row;
        EXPECT_EQ(log.messages().size(), 1u) << row;
        EXPECT_TRUE(log.contains(std::to_string(row))) << row;
    }
}

// Achievements and saved data are static and outlive a scene, so they are reset both before and
// after each test. Otherwise an egg completed in one test would already be complete in the next.
class EasterEggs : public Notes {
protected:
    EasterEggs() {
        game::SetupGame::Reset();
        game::SaveLoad::ResetForTests();
    }
    ~EasterEggs() override {
        game::SetupGame::Reset();
        game::SaveLoad::ResetForTests();
    }
    game::EasterEgg& Egg(int id) {
        auto& egg = Box("Egg", {2, 0.2f, 2}, {0.5f, 0.2f, 0.5f}).AddComponent<game::EasterEgg>();
        egg.AchievementID = id;
        return egg;
    }
    // Looks the record up by its id, not its position. The reference points into the achievement
    // list, so read it at once and do not keep it across a reset.
    const game::AchievementClass& Record(int id) {
        for (const auto& a : game::SetupGame::_Achievements) {
            if (a._ID == id) return a;
        }
        // Static, so the returned reference stays valid after the call; its id of -1 marks that
        // nothing was found.
        static const game::AchievementClass none{-1};
        return none;
    }
    // Accepts null, since an egg's message reference is empty once the box has gone.
    std::string MessageText(engine::GameObject* message) {
        auto* box = message ? message->GetComponent<game::CanvasMessage>() : nullptr;
        engine::Text* text = box ? box->_Text.get() : nullptr;
        return text ? text->text : "<no message>";
    }
};

TEST_F(EasterEggs, CompletesItsAchievementOnceAndSaysSoEveryTime) {
    UseLanguage("English");
    game::EasterEgg& bat = Egg(4);
    // The fixture has just reset the achievements, so the list must be filled before a record is
    // read.
    game::SetupGame::EnsureInitialized();
    ASSERT_FALSE(Record(4)._Completed);
    bat._Action();
    Frames(1);
    EXPECT_TRUE(Record(4)._Completed);
    EXPECT_EQ(MessageText(bat._message.get()),
              "Achievement unlocked! Easter egg. Find crone's baseball bat.");
    EXPECT_FALSE(Record(3)._Completed);

    // Its message is still up: no second box.
    engine::GameObject* first = bat._message.get();
    bat._Action();
    // Comparing the pointers shows that the same box is still up; equal text alone would not tell
    // it from a new one.
    EXPECT_EQ(bat._message.get(), first);
    // 360 frames make six seconds at 60 frames a second, one more than the box lasts.
    Frames(6 * 60);  // the box has gone after its five seconds
    EXPECT_FALSE(bat._message);
    bat._Action();
    Frames(1);
    EXPECT_TRUE(Record(4)._Completed);
    EXPECT_EQ(MessageText(bat._message.get()),
              "Achievement unlocked! Easter egg. Find crone's baseball bat.");
}

TEST_F(EasterEggs, AnIdNoAchievementHasIsReportedAndChangesNothing) {
    game::SetupGame::EnsureInitialized();
    // A copy, not a reference, so that changes made by the egg show up in the comparison.
    const std::vector<game::AchievementClass> before = game::SetupGame::_Achievements;
    game::EasterEgg& stray = Egg(12);
    engine::LogCapture log;
    stray._Action();
    Frames(1);
    EXPECT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.contains("12"));
    EXPECT_FALSE(stray._message);
    // Stops the test on a size change, which keeps the indexing below within both lists.
    ASSERT_EQ(game::SetupGame::_Achievements.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(game::SetupGame::_Achievements[i]._Completed, before[i]._Completed);
}

class BuriedFind : public test::WorldFixture {
protected:
    BuriedFind() { Floor(); }
    game::HiddenObject& Find() {
        engine::GameObject& find = scene().CreateObject("HiddenObject");
        // Starts away from every place used in the tests and from the origin, so a find that never
        // moved cannot pass.
        find.transform().setPosition({9, 9, 9});
        return find.AddComponent<game::HiddenObject>();
    }
    void Place(glm::vec3 at) {
        scene().CreateObject("Spot").AddComponent<game::HiddenObjectPointSpawn>().transform().setPosition(at);
    }
};

TEST_F(BuriedFind, LiesHalfAUnitUnderOneOfItsPlaces) {
    const std::vector<glm::vec3> spots = {{-5, 0, 3}, {6, 0, -2}, {1, 0, 8}};
    for (glm::vec3 p : spots) Place(p);
    game::HiddenObject& find = Find();
    Frames(1);
    const glm::vec3 at = find.transform().position();
    bool underASpot = false;
    // Any of the places will do, since the choice is not fixed. For the place {6, 0, -2} the find
    // must lie at {6, -0.5, -2}.
    for (glm::vec3 p : spots) underASpot |= glm::distance(at, p + glm::vec3(0, -0.5f, 0)) < 1e-4f;
    EXPECT_TRUE(underASpot) << at.x << " " << at.y << " " << at.z;
}

TEST_F(BuriedFind, WithNoPlaceItIsReportedAndLiesUnderTheOrigin) {
    engine::LogCapture log;
    game::HiddenObject& find = Find();
    Frames(1);
    EXPECT_TRUE(log.contains("HiddenObjectPointSpawn"));
    EXPECT_EQ(find.transform().position(), glm::vec3(0, -0.5f, 0));
}

TEST_F(BuriedFind, TheOldMapRaisesItOnceAndMarksIt) {
    Place({4, 0, 4});
    game::HiddenObject& find = Find();
    Player();
    Frames(2);
    // This quaternion takes w first, so 1, 0, 0, 0 means no rotation.
    engine::GameObject* map = engine::Instantiate("E/Objects/mapOldKey", {1, 0.1f, 1}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(map, nullptr);
    map->GetComponent<game::InteractableItem>()->_Action();
    Frames(1);
    EXPECT_EQ(find._State, 1);
    // The find lay at -0.5 under its place at height 0, so one raise of half a unit brings it to
    // 0. A second raise would show as 0.5 in the checks below.
    EXPECT_NEAR(find.transform().position().y, 0.0f, 1e-4f);
    ASSERT_TRUE(find._FX);
    engine::GameObject* effect = find._FX.get();
    EXPECT_EQ(effect->transform().position(), find.transform().position());

    find._Activate();  // the effect is still there: nothing changes
    EXPECT_NEAR(find.transform().position().y, 0.0f, 1e-4f);
    EXPECT_EQ(find._FX.get(), effect);
    Frames(11 * 60);  // the clue lasts ten seconds
    EXPECT_FALSE(find._FX);
    // With the effect gone, another call makes a new one but leaves the height alone: the mark can
    // return, the raise happens once.
    find._Activate();
    EXPECT_NEAR(find.transform().position().y, 0.0f, 1e-4f);
    EXPECT_TRUE(find._FX);
}

}  // namespace
