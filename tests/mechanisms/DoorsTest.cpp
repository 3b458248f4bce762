// Doors and locks: a lock opens for a key of its list and says what it needs otherwise; a door swings
// about its hinge, shuts when the player walks into it a while after opening it, opens for the enemy
// unless its lock stands, and never shuts onto a body standing in its way.
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/items/Door.h"
#include "game/items/Locks.h"
#include "game/text/TextTables.h"
#include "tests/mechanisms/MechanismsFixture.h"

namespace {

using game::VariblesGlobal;

// Width of the door leaf. Both colliders are centred at half of it, 0.65, which puts one edge on
// the hinge.
constexpr float kLeaf = 1.3f;

class Doors : public test::MechanismsFixture {
protected:
    // A leaf of 1.3 x 2.4 hinged at the origin, running along +X when shut; it swings towards -Z.
    game::Door& MakeDoor() {
        engine::GameObject& hinge = scene().CreateObject("Door");
        auto& leaf = hinge.AddComponent<engine::BoxCollider>();
        leaf.setCenter({kLeaf / 2, 1.2f, 0});
        leaf.setSize({kLeaf, 2.4f, 0.16f});
        // The trigger shares the hinge object with the solid leaf and so turns with it. It is 1.16
        // deep against the leaf's 0.16, reaching 0.5 beyond each face.
        auto& zone = hinge.AddComponent<engine::BoxCollider>();
        zone.setIsTrigger(true);
        zone.setCenter({kLeaf / 2, 1.2f, 0});
        zone.setSize({kLeaf, 2.4f, 1.16f});
        auto& door = hinge.AddComponent<game::Door>();
        // The swing is relative to the closed angle: a door shut at 30 degrees stands open at 130.
        door.Angle = 100.0f;
        door._CloseBotDoor = true;
        return door;
    }
    // The default place is on the +Z side of the shut leaf, away from the side it swings to.
    game::LockDoor& MakeLock(std::vector<std::string> keys, glm::vec3 at = {0.6f, 1.1f, 0.3f}) {
        auto& lock = Box("Lock", at, {1.2f, 0.3f, 0.1f}).AddComponent<game::LockDoor>();
        lock._keys = std::move(keys);
        return lock;
    }
    // A stand-in for an enemy's body: a capsule tagged "Enemy", far off until moved.
    engine::CharacterController& Enemy() {
        engine::GameObject& body = scene().CreateObject("EnemyBody");
        body.setTag("Enemy");
        body.transform().setPosition({10, 1, 10});
        auto& capsule = body.AddComponent<engine::CharacterController>();
        capsule.setHeight(1.8f);
        return capsule;
    }
    static void Teleport(engine::CharacterController& capsule, glm::vec3 to) {
        capsule.transform().setPosition(to);
        // A zero move runs the controller once at the new position without adding any
        // displacement.
        capsule.Move(glm::vec3(0.0f));
    }
    void TeleportPlayer(glm::vec3 to) { Teleport(*player->m_CharacterController, to); }
    // Converts at 60 frames per second, rounding to the nearest frame: 0.5 s is 30 frames and 1.5
    // s is 90.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

// One row of the lock table: the lock's kind and keys, the item held, and what using the lock
// should lead to. A null sound means that sounds are not checked for that row, not that silence is
// required.
struct LockCase {
    const char* name;
    const char* kind;
    std::vector<std::string> keys;
    std::string held;
    bool opened;
    int messageRow;     // -1: none
    const char* sound;  // played at the lock
};

TEST_F(Doors, ALockOpensForAnyKeyOfItsListAndTheKeyStaysInTheHand) {
    const std::vector<LockCase> cases = {
        {"second key of the list", "LockDoor", {"KeyYellow", "KeyBlue"}, "KeyBlue", true, -1, "picklock"},
        {"empty hand", "LockDoor", {"KeyYellow", "KeyBlue"}, "", false, 2, "DoorClosed"},
        {"another key", "LockDoor", {"KeyYellow"}, "KeyWhite", false, 2, "DoorClosed"},
        {"bolt cutters on the chain", "LockChain", {"Boltorez"}, "Boltorez", true, -1, "Action"},
        {"axe on the chain", "LockChain", {"Boltorez"}, "Axe", false, 17, nullptr},
        {"code note on the safe", "LockSafe", {"SafeCode"}, "SafeCode", true, -1, "picklock"},
        {"the other safe's note", "LockSafe", {"SafeCode"}, "SafeCode2", false, 9, nullptr},
        {"a name that only starts the same", "LockSafe", {"SafeCode2"}, "SafeCode", false, 9, nullptr},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message left by the previous row could satisfy or spoil this row's
        // check.
        VariblesGlobal::_CanvasMessageText.clear();
        Hold(c.held);
        const glm::vec3 at(4, 1, 4);
        engine::GameObject& o = Box(std::string(c.kind) + "Object", at, glm::vec3(0.3f));
        // Stays null for a kind that none of the branches below names, so a new kind in the table
        // needs its own branch here.
        game::Lock* lock = nullptr;
        if (std::string(c.kind) == "LockDoor") lock = &o.AddComponent<game::LockDoor>();
        if (std::string(c.kind) == "LockChain") lock = &o.AddComponent<game::LockChain>();
        if (std::string(c.kind) == "LockSafe") lock = &o.AddComponent<game::LockSafe>();
        lock->_keys = c.keys;
        // The reference turns false once the object is destroyed, which is how the test tells an
        // opened lock from one that still stands.
        engine::Ref<engine::GameObject> ref(o);
        Frames(1);
        // Sounds are compared as a difference, so an object of the same name that already exists
        // does not count as this lock's.
        const int soundsBefore = c.sound ? Count(c.sound) : 0;
        lock->_Action();
        if (c.sound) {
            const auto sounds = AllNamed(c.sound);
            ASSERT_EQ(static_cast<int>(sounds.size()), soundsBefore + 1);
            EXPECT_LT(glm::distance(sounds.back()->transform().position(), at), 1e-4f) << "sound at the lock";
        }
        Frames(1);
        EXPECT_EQ(!ref, c.opened);
        EXPECT_EQ(LastMessage(), c.messageRow < 0 ? "" : game::VariblesGlobalTextConst::Row(c.messageRow));
        // Checked for both outcomes: opening must not use up the key, and a refusal must not drop
        // the item.
        EXPECT_EQ(VariblesGlobal::_ItemInHand, c.held);
        // A refused lock is still there, and every row uses the same spot, so it has to go before
        // the next one is built.
        if (ref) {
            ref->SetActive(false);
            scene().Destroy(*ref);
        }
        Seconds(6);  // messages and sounds gone
    }
}

TEST_F(Doors, TappingALockedDoorRepeatedlyShowsOneMessageAndOneRattle) {
    auto& lock = MakeLock({"KeyYellow"});
    Frames(1);
    // No frame runs between the four uses, so the repeats have to be held back by the lock's own
    // state and not by time passing.
    for (int i = 0; i < 4; ++i) lock._Action();
    EXPECT_EQ(Count("CanvasMessage"), 1);
    EXPECT_EQ(Count("DoorClosed"), 1);
}

TEST_F(Doors, UsingADoorTwiceReturnsItToItsClosedAngleAboutEitherAxisOrBoth) {
    struct Case {
        bool y, x;
        glm::vec3 startEuler;
        glm::vec3 openEuler;
    };
    // Each open angle is the start angle plus the door's 100 degrees on every enabled axis; the
    // last case turns 5 to 105 about X and 20 to 120 about Y.
    const Case cases[] = {{true, false, {0, 30, 0}, {0, 130, 0}},
                          {false, true, {10, 0, 0}, {110, 0, 0}},
                          {true, true, {5, 20, 0}, {105, 120, 0}}};
    for (const Case& c : cases) {
        game::Door& door = MakeDoor();
        door._Y = c.y;
        door._X = c.x;
        door.transform().setEulerAngles(c.startEuler);
        Frames(1);
        door._Action();
        // Read without running a frame, so _Action has to put the leaf at its final angle at once.
        const glm::quat open = door.transform().rotation();
        EXPECT_TRUE(door._Open);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared: 1 means the two match.
        EXPECT_NEAR(glm::abs(glm::dot(open, engine::QuatFromEuler(c.openEuler))), 1.0f, 1e-4f);
        door._Action();
        EXPECT_FALSE(door._Open);
        EXPECT_NEAR(glm::abs(glm::dot(door.transform().rotation(), engine::QuatFromEuler(c.startEuler))),
                    1.0f, 1e-5f);
        door.gameObject().SetActive(false);
        scene().Destroy(door.gameObject());
        Frames(1);
    }
}

TEST_F(Doors, ThePlayerWalkingInShutsItOnlyMoreThanASecondAfterOpening) {
    struct Case {
        float after;
        bool openAfter;
    };
    for (const Case c : {Case{0.5f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.after);
        // The previous case leaves the player beside the doorway; moving away first keeps the new
        // door's trigger from meeting the player before it is opened.
        TeleportPlayer({0, 0.8f, -8});
        game::Door& door = MakeDoor();
        Frames(2);
        door._Action();
        ASSERT_TRUE(door._Open);
        Seconds(c.after);
        // Beside the open leaf, inside its trigger volume but clear of the way it swings back.
        TeleportPlayer({-0.8f, 0.8f, -0.7f});
        // Opened by 100 degrees, the leaf points along about (-0.17, -0.98) in x and z. The
        // player's centre is then some 0.83 along it and 0.67 off its plane; the trigger reaches
        // 0.58, so it is the capsule's radius that touches it.
        Frames(3);
        EXPECT_EQ(door._Open, c.openAfter);
        door.gameObject().SetActive(false);
        scene().Destroy(door.gameObject());
        Frames(1);
    }
}

TEST_F(Doors, TheEnemyOpensAShutDoorAndItShutsBehindOnceTheWayIsClear) {
    game::Door& door = MakeDoor();
    engine::CharacterController& enemy = Enemy();
    Frames(2);
    // In front of the shut leaf, where it swings through.
    Teleport(enemy, {0.65f, 0.9f, -0.8f});
    Frames(2);
    ASSERT_TRUE(door._Open);
    Seconds(0.5f);
    EXPECT_TRUE(door._Open) << "the enemy still stands where the leaf would shut";
    // Shows that the door is still open because of the body in its way, not because it has yet to
    // react.
    EXPECT_TRUE(door._PathBlocked());
    Teleport(enemy, {3, 0.9f, -3});
    // Nobody uses the door here: once the enemy is gone, it has to shut by itself within these
    // frames.
    Frames(3);
    EXPECT_FALSE(door._Open);
}

TEST_F(Doors, TheEnemyLeavesAnOpenDoorAloneAndALockedOneShut) {
    struct Case {
        const char* name;
        bool startOpen;
        bool locked;
        bool openAfter;
    };
    const Case cases[] = {{"already open", true, false, true}, {"locked", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Door& door = MakeDoor();
        // The lock stands at (5, 1, 5), far from the doorway, so only the door's reference to it
        // can keep the door shut, not the lock's collider.
        if (c.locked) door._Lock = engine::Ref<game::InteractableItem>(MakeLock({"KeyYellow"}, {5, 1, 5}));
        engine::CharacterController& enemy = Enemy();
        Frames(2);
        if (c.startOpen) door._Action();
        // Inside the trigger volume of the leaf as it stands, clear of its swing.
        Teleport(enemy, c.startOpen ? glm::vec3(-0.8f, 0.9f, -0.7f) : glm::vec3(0.65f, 0.9f, 0.8f));
        // A full second gives the door time to react wrongly; checking at once could pass before
        // anything had happened.
        Seconds(1.0f);
        EXPECT_EQ(door._Open, c.openAfter);
        // The enemy goes along with the door, or it would still be standing there when the next
        // case builds its own.
        for (engine::GameObject* o : {&door.gameObject(), &enemy.gameObject()}) {
            o->SetActive(false);
            scene().Destroy(*o);
        }
        Frames(1);
    }
}

TEST_F(Doors, ADoorWaitsForABlockerInItsSwingBeforeItShuts) {
    game::Door& door = MakeDoor();
    Frames(1);
    door._Action();
    // Placed only after the door has opened, so it cannot affect the opening. It lies between the
    // open leaf and the closed position, where the returning leaf has to pass.
    engine::GameObject& crate = Box("Crate", {0.6f, 0.3f, -0.6f}, glm::vec3(0.4f));
    crate.AddComponent<engine::Rigidbody>();
    Frames(2);
    // Asks the door to shut while the crate is in the way. The request has to outlast the wait,
    // since the test does not use the door again after removing the crate.
    door._Action();
    Seconds(0.5f);
    EXPECT_TRUE(door._Open);
    crate.SetActive(false);
    scene().Destroy(crate);
    Frames(2);
    EXPECT_FALSE(door._Open);
}

TEST_F(Doors, UsingADoorWhoseLockStandsTriesTheLock) {
    game::Door& door = MakeDoor();
    auto& lock = MakeLock({"KeyYellow"});
    door._Lock = engine::Ref<game::InteractableItem>(lock);
    // A separate reference to the lock, used below to see whether it has been destroyed.
    engine::Ref<game::LockDoor> standing(lock);
    Frames(1);
    door._Action();
    EXPECT_FALSE(door._Open);
    EXPECT_EQ(LastMessage(), game::VariblesGlobalTextConst::Row(2));
    Hold("KeyYellow");
    // With the key in hand, this use is spent on the lock alone: the door stays shut until it is
    // used once more.
    door._Action();
    Frames(1);
    EXPECT_FALSE(standing);
    EXPECT_FALSE(door._Open);
    door._Action();
    EXPECT_TRUE(door._Open);
}

TEST_F(Doors, AWallButtonRemovesItsLockAfterItsPress) {
    auto& lock = MakeLock({"KeyYellow"});
    engine::GameObject& button = Box("Button", {2, 1.2f, 0}, glm::vec3(0.2f));
    engine::GameObject& part = scene().CreateObject("Part", &button.transform());
    auto& press = button.AddComponent<game::ButtonOpenDoor>();
    press._Button = engine::Ref<engine::GameObject>(part);
    press._LockDoor = engine::Ref<game::LockDoor>(lock);
    engine::Ref<game::LockDoor> standing(lock);
    Frames(1);
    press._Action();
    press._Action();  // a second press while the first is in progress does nothing
    // One press moves the part down by 0.02; had the second press counted as well, it could have
    // gone to -0.04.
    EXPECT_NEAR(part.transform().localPosition().y, -0.02f, 1e-6f);
    Seconds(0.5f);
    EXPECT_TRUE(standing);
    // Brings the total to 1.1 s. The lock still stood at 0.5 s, so its removal has to fall between
    // the two checks, with the part back up by the second.
    Seconds(0.6f);
    EXPECT_FALSE(standing);
    EXPECT_NEAR(part.transform().localPosition().y, 0.0f, 1e-6f);
    EXPECT_FALSE(press._isPress);
}

}  // namespace
