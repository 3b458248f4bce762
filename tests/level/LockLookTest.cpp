// The padlocks, hasps, chains and straps drawn on Game0's locks hang under the lock objects, so
// they go with the lock when the player opens it: nothing drawn is left floating where it was.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/scene/MeshRenderer.h"
#include "game/items/Door.h"
#include "game/items/Locks.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using LockLook = LevelWorld;

// Drawn things whose middle lies within `reach` of `place`, but the door leaves' own.
int DrawnNear(engine::Scene& scene, glm::vec3 place, float reach) {
    int count = 0;
    for (const engine::MeshRenderer* r : scene.FindObjectsOfType<engine::MeshRenderer>()) {
        if (r->gameObject().GetComponentInParent<game::Door>()) continue;
        if (glm::distance(r->transform().position(), place) < reach) ++count;
    }
    return count;
}

TEST_F(LockLook, OpeningALockTakesItsPadlockAndChainWithIt) {
    struct Case {
        const char* lock;
        const char* key;
        float reach;  // round the lock's middle, within its own look
    };
    const Case cases[] = {
        {"Locks/LarderLock", "KeyWhite", 0.12f},        {"Locks/GarageSideLock", "KeyYellow", 0.12f},
        {"Locks/TransformerPadlock", "KeyBlue", 0.12f}, {"Locks/BackGateChain", "Boltorez", 0.12f},
        {"Locks/CaveDoorLock", "KeyOld", 0.45f},
    };
    StartPlay();
    for (const Case& c : cases) {
        engine::GameObject& lock = Object(c.lock);
        const glm::vec3 middle = lock.transform().position();
        const auto look = lock.GetComponentsInChildren<engine::MeshRenderer>();
        EXPECT_GE(look.size(), 2u) << c.lock << " is drawn as nothing much";
        const int before = DrawnNear(scene(), middle, c.reach);
        EXPECT_GT(before, 0) << c.lock;
        Hand(c.key);
        lock.GetComponent<game::Lock>()->_Action();
        engine.Frame(1.0f / 30.0f);
        EXPECT_EQ(DrawnNear(scene(), middle, c.reach), 0) << c.lock << " left something drawn where it stood";
    }
}

}  // namespace
}  // namespace test
