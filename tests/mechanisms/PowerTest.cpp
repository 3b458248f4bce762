// The power puzzle: the transformer shows a coil and a strip for every fitted slot and is powered once
// none is missing; the generator runs on the jerrycan; the cellar drains on the player's first entry
// after the generator runs.
#include <vector>

#include "engine/physics/CharacterController.h"
#include "game/text/TextTables.h"
#include "game/world/power/PowerPuzzle.h"
#include "tests/mechanisms/MechanismsFixture.h"

namespace {

using game::VariblesGlobal;

// Builders and helpers for the transformer and the cellar. Slot states are compared as short
// strings so that a failure shows the whole row of slots at once.
class Power : public test::MechanismsFixture {
protected:
    // A transformer with `slots` coil and strip models.
    game::Transformator& MakeTransformer(int missing, int slots = 8) {
        engine::GameObject& body = Box("Transformator", {3, 0.8f, 3}, {3, 1.6f, 1.3f});
        auto& t = body.AddComponent<game::Transformator>();
        // Counts the coils still missing. The missing slots are the first ones: 3 of 8 reads
        // "---CCCCC", and each fitted coil fills the last gap before the full slots.
        t._ColDestroyed = missing;
        // Both lists grow together, so index i means the same slot in each; Shown depends on that.
        for (int i = 0; i < slots; ++i) {
            t._Electrokatushki.emplace_back(scene().CreateObject("Coil" + std::to_string(i)));
            t._Poloski.emplace_back(scene().CreateObject("Strip" + std::to_string(i)));
        }
        return t;
    }
    // Jumps straight to the place without crossing the ground between, so the player is in the
    // doorway only when a test puts him there.
    void Teleport(glm::vec3 to) {
        player->m_CharacterController->transform().setPosition(to);
        player->m_CharacterController->Move(glm::vec3(0.0f));
    }
    // The added half rounds to the nearest frame instead of cutting off; 6 s gives 360 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    static std::string Shown(const game::Transformator& t) {
        std::string slots;
        for (std::size_t i = 0; i < t._Electrokatushki.size(); ++i) {
            const bool coil = t._Electrokatushki[i]->activeSelf(), strip = t._Poloski[i]->activeSelf();
            // A slot with only its coil or only its strip gives '?', which matches no expected
            // string, so the two must always change together.
            slots += coil && strip ? 'C' : (!coil && !strip ? '-' : '?');
        }
        return slots;
    }
};

// One transformer, what is held, and the outcome of using it once. `messageRow` is -1 where no
// message is expected.
struct Fit {
    const char* name;
    int missing;
    int slots;
    std::string hand;
    std::string shownBefore, shownAfter;
    bool powered;
    int enemyCalls;
    const char* sound;  // at the transformer, or nullptr
    int messageRow;
    std::string handAfter;
};

TEST_F(Power, EachCoilFitsOneSlotAndTheLastPowersTheTransformer) {
    // With 12 missing and 8 slots, one coil leaves 11 missing: the coil is spent but no slot can
    // show it yet. A transformer complete from the start is already powered, so it keeps the coil
    // in the hand and makes neither sound nor call.
    const std::vector<Fit> cases = {
        {"three missing, a coil", 3, 8, "Electrokatushka", "---CCCCC", "--CCCCCC", false, 0, "electro-short",
         -1, ""},
        {"the last coil", 1, 8, "Electrokatushka", "-CCCCCCC", "CCCCCCCC", true, 1, "electro-full", -1, ""},
        {"three missing, no coil", 3, 8, "Axe", "---CCCCC", "---CCCCC", false, 0, nullptr, 13, "Axe"},
        {"complete from the start", 0, 8, "Electrokatushka", "CCCCCCCC", "CCCCCCCC", true, 0, nullptr, -1,
         "Electrokatushka"},
        {"more missing than slots", 12, 8, "Electrokatushka", "--------", "--------", false, 0,
         "electro-short", -1, ""},
        {"fewer slots than eight", 2, 4, "Electrokatushka", "--CC", "-CCC", false, 0, "electro-short", -1,
         ""},
    };
    for (const Fit& c : cases) {
        SCOPED_TRACE(c.name);
        VariblesGlobal::_CanvasMessageText.clear();
        Hold(c.hand);
        game::Transformator& t = MakeTransformer(c.missing, c.slots);
        Frames(1);
        EXPECT_EQ(Shown(t), c.shownBefore);
        // The scene and its counter are shared by all rows, so calls and sounds are measured as
        // differences from before the use.
        const int calls = counter->calls;
        const int sounds = c.sound ? Count(c.sound) : 0;
        t._Action();
        EXPECT_EQ(Shown(t), c.shownAfter);
        EXPECT_EQ(t._GetState(), c.powered);
        EXPECT_EQ(counter->calls - calls, c.enemyCalls);
        if (c.sound) {
            const auto played = AllNamed(c.sound);
            ASSERT_EQ(static_cast<int>(played.size()), sounds + 1);
            EXPECT_LT(glm::distance(played.back()->transform().position(), t.transform().position()), 1e-4f);
        }
        EXPECT_EQ(LastMessage(), c.messageRow < 0 ? "" : game::VariblesGlobalTextConst::Row(c.messageRow));
        EXPECT_EQ(VariblesGlobal::_ItemInHand, c.handAfter);
        t.gameObject().SetActive(false);
        scene().Destroy(t.gameObject());
        // Six seconds outlast the five a message stays up. A message still showing would keep the
        // next row's from being put up.
        Seconds(6);
    }
}

// After the last coil has powered it, a further coil must stay in the hand, the missing count must
// stay at 0 and the enemy must not be called a second time.
TEST_F(Power, APoweredTransformerTakesNoMoreCoils) {
    game::Transformator& t = MakeTransformer(1);
    Hold("Electrokatushka");
    Frames(1);
    t._Action();
    ASSERT_TRUE(t._State);
    // The first coil was spent, so the hand needs another for the second use to test anything.
    Hold("Electrokatushka");
    t._Action();
    EXPECT_EQ(t._ColDestroyed, 0);
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "Electrokatushka");
    EXPECT_EQ(counter->calls, 1);
}

// Walks through the puzzle in order: entry with the generator off, use without fuel, use with the
// jerrycan, then entry again. The water may go only at the last step.
TEST_F(Power, TheCellarDrainsOnTheFirstEntryAfterTheGeneratorRuns) {
    engine::GameObject& machine = Box("Generator", {4, 0.5f, -4}, {2, 1, 1.2f});
    auto& generator = machine.AddComponent<game::Generator>();
    engine::GameObject& engineSound = scene().CreateObject("EngineSound");
    generator._Sound = engine::Ref<engine::GameObject>(engineSound);
    engine::GameObject& water = Box("Water", {0, -0.4f, 6}, {6, 0.04f, 6});
    engine::GameObject& doorway = Box("WaterPodval", {0, 1, 3}, {1.2f, 2.4f, 1.8f});
    doorway.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
    auto& cellar = doorway.AddComponent<game::WaterPodval>();
    cellar._Generator = engine::Ref<game::Generator>(generator);
    cellar._Water = engine::Ref<engine::GameObject>(water);
    // Tells whether the water object still exists, even after the cellar has destroyed it.
    engine::Ref<engine::GameObject> flood(water);
    // Stands in the middle of the trigger, which spans z = 2.1 to 3.9, for three frames and then
    // leaves, so that each call is a new entry.
    auto walkIn = [&] {
        Teleport({0, 0.8f, 3});
        Frames(3);
        Teleport({0, 0.8f, -8});
        Frames(3);
    };
    Frames(1);
    EXPECT_FALSE(engineSound.activeSelf());

    // An entry before the generator runs must not use up the drain; the second walk has to set it
    // off.
    walkIn();
    EXPECT_TRUE(flood) << "no pump without the generator";

    // The hand is empty here, so the generator only puts up its message and stays off.
    generator._Action();
    EXPECT_EQ(LastMessage(), game::VariblesGlobalTextConst::Row(15));
    EXPECT_FALSE(generator._GetState());

    Hold("Jerrycan");
    generator._Action();
    EXPECT_TRUE(generator._GetState());
    EXPECT_TRUE(engineSound.activeSelf());
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "");
    EXPECT_TRUE(flood) << "drains only when the player steps in";

    walkIn();
    EXPECT_FALSE(flood);
    EXPECT_EQ(cellar._State, 1);
}

}  // namespace
