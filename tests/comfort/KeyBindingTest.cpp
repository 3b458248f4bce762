// Rebinding the desktop keys: a key another action holds is refused and named, a swap made in two
// steps survives a new run, reset brings the defaults back, and the HUD letters follow.
#include <gtest/gtest.h>

#include "engine/input/InputMap.h"
#include "engine/log/Log.h"
#include "game/core/PlayerActions.h"
#include "game/player/KeyGlyph.h"
#include "tests/comfort/ComfortFixture.h"

namespace {

using engine::InputMap;
using engine::Key;
using game::Comfort;
namespace actions = game::actions;

class KeyBindingTest : public ::testing::Test, protected test::ComfortFixture {
protected:
    ~KeyBindingTest() override { engine::Input::Reset(); }
};

TEST_F(KeyBindingTest, AKeyHeldByAnotherActionIsRefusedAndNamed) {
    struct Case {
        std::string_view action;
        const char* key;
        std::string refusedBy;  // empty: bound
        Key boundAfter;
    };
    const Case cases[] = {
        {actions::kUse, "G", "Drop", Key::E},
        {actions::kForward, "S", "Back", Key::W},
        {actions::kLookUp, "Q", "QuickUse", Key::Up},
        {actions::kUse, "E", "", Key::E},  // its own key again
        {actions::kUse, "F", "", Key::F},
        {actions::kCrouch, "Space", "", Key::Space},
        {actions::kUse, "Escape", "Escape", Key::E},  // Esc always closes
        {actions::kUse, "NoSuchKey", "Escape", Key::E},
    };
    for (const Case& c : cases) {
        Comfort::ResetToDefaults();
        EXPECT_EQ(Comfort::Rebind(c.action, c.key), c.refusedBy) << c.action << " to " << c.key;
        EXPECT_EQ(InputMap::KeyOf(c.action), c.boundAfter) << c.action << " to " << c.key;
    }
}

TEST_F(KeyBindingTest, ASwapThroughAFreeKeyIsKeptInANewRunAndResetUndoesIt) {
    ASSERT_EQ(Comfort::Rebind(actions::kUse, "F"), "");
    ASSERT_EQ(Comfort::Rebind(actions::kDrop, "E"), "");
    ASSERT_EQ(Comfort::Rebind(actions::kUse, "G"), "");
    NewRun();
    EXPECT_EQ(InputMap::KeyOf(actions::kUse), Key::G);
    EXPECT_EQ(InputMap::KeyOf(actions::kDrop), Key::E);
    Comfort::ResetToDefaults();
    NewRun();
    EXPECT_EQ(InputMap::KeyOf(actions::kUse), Key::E);
    EXPECT_EQ(InputMap::KeyOf(actions::kDrop), Key::G);
}

// A hand-edited store giving two actions one key: the first keeps it, the second gets its default
// back, and one line says so.
TEST_F(KeyBindingTest, StoredKeysThatClashFallBackWithOneLine) {
    auto& store = engine::Preferences::Shared();
    store.SetInt("ComfortKeyUse", static_cast<int>(Key::F));
    store.SetInt("ComfortKeyDrop", static_cast<int>(Key::F));
    store.SetInt("ComfortKeyCrouch", 9999);
    ASSERT_TRUE(store.Save());
    engine::LogCapture log;
    NewRun();
    EXPECT_EQ(InputMap::KeyOf(actions::kUse), Key::F);
    EXPECT_EQ(InputMap::KeyOf(actions::kDrop), Key::G);
    EXPECT_EQ(InputMap::KeyOf(actions::kCrouch), Key::C);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.contains("ComfortKeyDrop"));
    EXPECT_TRUE(log.contains("ComfortKeyCrouch"));
}

TEST_F(KeyBindingTest, ARebindMovesTheActionAndTheOldKeyGoesDead) {
    ASSERT_EQ(Comfort::Rebind(actions::kUse, "F"), "");
    engine::Input::SetKey(Key::E, true);
    EXPECT_FALSE(InputMap::Down(actions::kUse));
    engine::Input::SetKey(Key::F, true);
    EXPECT_TRUE(InputMap::Down(actions::kUse));
}

TEST_F(KeyBindingTest, HudLettersShowTheBoundKeyOrThePadButtonLastUsed) {
    ASSERT_EQ(Comfort::Rebind(actions::kUse, "F"), "");
    engine::Input::SetKey(Key::F, true);
    EXPECT_EQ(game::GlyphFor(actions::kUse, engine::Input::lastDevice()), "F");
    engine::Input::SetPadButton(engine::PadButton::South, true);
    EXPECT_EQ(game::GlyphFor(actions::kUse, engine::Input::lastDevice()), "A");
    EXPECT_EQ(game::GlyphFor(actions::kSettings, engine::Input::lastDevice()), "Start");
    // Walking has no pad button (the stick walks): its letter stays the key's.
    EXPECT_EQ(game::GlyphFor(actions::kForward, engine::Input::lastDevice()), "W");
    engine::Input::AddMouseDelta({3.0f, 0.0f});
    EXPECT_EQ(game::GlyphFor(actions::kUse, engine::Input::lastDevice()), "F");
}

}  // namespace
