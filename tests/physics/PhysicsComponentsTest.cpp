/*
 * Exercises colliders, rigid bodies, character controllers and trigger callbacks as components of
 * a scene rather than as bare physics bodies. The fixture owns the scene and a journal that its
 * probes share, so the order of the journal shows who was told first. Tests that simulate build
 * their objects, run the pending starts and then advance in fixed steps. Changes made to
 * transforms, layers or components in between are checked through rays, bounds, body types and the
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TemplateParser.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// Writes "<own object> <- <other object>" for each trigger entry, and where the other object stood.
class TriggerProbe : public Behaviour {
public:
    // Must be set before the first entry arrives, which probe() takes care of; seenAt may stay
    // null when a test does not need positions.
    std::vector<std::string>* journal = nullptr;
    std::vector<glm::vec3>* seenAt = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override {
        journal->push_back(gameObject().name() + " <- " + other.gameObject().name());
        if (seenAt) seenAt->push_back(other.transform().position());
    }
};

class PhysicsComponents : public ::testing::Test {
protected:
    PhysicsComponents() {
        RegisterPhysicsComponents();
        // Layers are shared by the whole process: starting from the built-in set keeps earlier
        // tests out, and the reset in the destructor keeps Player from reaching later ones.
        Layers::ResetToBuiltIn();
        Layers::Define(8, "Player");
        Scene::SetActive(&scene);
    }
    ~PhysicsComponents() override { Layers::ResetToBuiltIn(); }

    // Adds no Rigidbody, so the collider does not fall until a test gives it one.
    GameObject& box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        GameObject& object = scene.CreateObject(name);
        object.transform().setPosition(at);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.setSize(size);
        collider.setIsTrigger(trigger);
        return object;
    }
    TriggerProbe& probe(GameObject& object) {
        auto& p = object.AddComponent<TriggerProbe>();
        p.journal = &journal;
        return p;
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) scene.RunFixedUpdate(kStep);
    }

    Scene scene{"Physics"};
    std::vector<std::string> journal;
};

TEST_F(PhysicsComponents, BothObjectsHearOfAnEntryAfterTheStepHasPlacedThem) {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& pad = box("Pad", {0, 0.5f, 0}, {2, 1, 2}, /*trigger=*/true);
    GameObject& crate = box("Crate", {0, 3, 0}, glm::vec3(0.4f));
    crate.AddComponent<Rigidbody>();
    std::vector<glm::vec3> seenAt;
    probe(pad).seenAt = &seenAt;
    probe(crate);
    scene.RunPendingStarts();
    steps(150);
    EXPECT_EQ(journal, (std::vector<std::string>{"Pad <- Crate", "Crate <- Pad"}));
    ASSERT_EQ(seenAt.size(), 1u);
    // The crate is 0.4 high, so it first touches the pad's top at y = 1 when its centre is at 1.2.
    // A higher value here would mean the callback ran before the transform was updated.
    EXPECT_LT(seenAt[0].y, 1.0f + 0.2f);  // the transform already showed the step that overlapped
    EXPECT_NEAR(crate.transform().position().y, 0.2f, 0.02f);  // came to rest on the floor through the pad
}

TEST_F(PhysicsComponents, ColliderMovedByAScriptIsSeenByTriggers) {
    GameObject& door = box("Door", {0, 1, 0}, {2, 2, 0.5f}, /*trigger=*/true);
    GameObject& walker = box("Walker", {0, 1, -5}, {0.6f, 2, 0.6f});  // no Rigidbody, like an agent's body
    probe(door);
    probe(walker);
    scene.RunPendingStarts();
    // Walks from z = -5 to 5. The two depths add up to 1.1, so steps of 0.1 cannot jump over the
    // door, and leaving on the far side must add nothing to the journal.
    for (int i = 0; i < 100; ++i) {
        walker.transform().Translate({0, 0, 0.1f});
        steps(1);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"Door <- Walker", "Walker <- Door"}));
    // Being moved has turned the collider kinematic. This matters because two static bodies do not
    // report trigger entries to each other.
    EXPECT_EQ(walker.GetComponent<BoxCollider>()->bodyType(), BodyType::Kinematic);
}

TEST_F(PhysicsComponents, RigidbodyAddedAtRunTimeTakesOverAndRemovedLeavesItStill) {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& grate = box("Grate", {0, 2, 0}, {1.2f, 0.1f, 1.2f});
    scene.RunPendingStarts();
    steps(10);
    EXPECT_FLOAT_EQ(grate.transform().position().y, 2.0f);

    auto* collider = grate.GetComponent<BoxCollider>();
    // Scales 1.2 down to 1.0 across and 0.1 to about 0.083 in height, so the grate comes to rest
    // near y = 0.042, within the tolerance below. The width check then shows that the new size
    // survived the change to a dynamic body.
    collider->setSize(collider->size() / 1.2f);
    auto& body = grate.AddComponent<Rigidbody>();
    // The Rigidbody was added after the first round of starts, so its own start is still pending.
    scene.RunPendingStarts();
    steps(100);
    EXPECT_EQ(collider->bodyType(), BodyType::Dynamic);
    EXPECT_NEAR(grate.transform().position().y, 0.05f, 0.02f);
    EXPECT_NEAR(collider->bounds().max.x - collider->bounds().min.x, 1.0f, 0.01f);

    scene.Destroy(body);
    // Destroy only marks the component; the collider is checked once the flush has really removed
    // it.
    scene.FlushDestroyed();
    EXPECT_EQ(collider->bodyType(), BodyType::Static);
    // Without a Rigidbody the collider must still follow its transform. The ray comes from above,
    // so it would report the floor if the grate had stayed at x = 0.
    grate.transform().setPosition({3, 0.05f, 0});
    steps(1);
    const auto hit = Physics::Raycast({3, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
}

TEST_F(PhysicsComponents, ForceGivenBeforeTheColliderExistsActsOnceItDoes) {
    GameObject& stone = scene.CreateObject("Stone");
    stone.transform().setPosition({0, 10, 0});
    auto& body = stone.AddComponent<Rigidbody>();
    body.setUseGravity(false);
    // There is no collider yet, so the force has to be kept until one exists. Acting for one step
    // it gives 500 * 0.02 / 1 = 10 m/s with a mass of 1.
    body.AddForce({0, 0, 500});  // the throw, given in the thrown object's start
    stone.AddComponent<SphereCollider>().setRadius(0.1f);
    scene.RunPendingStarts();
    steps(1);
    EXPECT_NEAR(body.velocity().z, 10.0f, 1e-3f);
}

TEST_F(PhysicsComponents, RaysFollowTheObjectsLayer) {
    GameObject& item = box("Item", {0, 0, 1.9f}, glm::vec3(0.2f));
    // Its near face at z = 0.9 lies before the item's at 1.8, so the ray reaches the item only
    // because the mask leaves this layer out.
    box("Volume", {0, 0, 1.0f}, {1, 1, 0.2f}, /*trigger=*/true)
        .setLayer(Layers::NameToLayer("Ignore Raycast"));
    scene.RunPendingStarts();
    steps(1);
    const LayerMask interaction = Layers::AllExcept({"Player", "Ignore Raycast"});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f, interaction);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->transform(), &item.transform());

    item.setLayer(Layers::NameToLayer("Player"));  // e.g. put on another layer by a script
    // The step carries the new layer over to the body; after it the interaction mask no longer
    // matches the item.
    steps(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f, interaction));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f));
}

TEST_F(PhysicsComponents, CharacterControllerMovesItsObjectTeleportsWhileOffAndEntersTriggers) {
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& zone = box("Zone", {5, 1, 0}, {1, 2, 4}, /*trigger=*/true);
    probe(zone);
    GameObject& player = scene.CreateObject("Player");
    player.setTag("Player");
    player.setLayer(8);
    player.transform().setPosition({0, 0.8f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.setHeight(1.5f);
    scene.RunPendingStarts();

    for (int i = 0; i < 60; ++i) {
        // Asks for 12 m along x in total, enough to cross the zone between 4.5 and 5.5 and leave
        // it again. The downward part keeps the character pressed to the floor.
        controller.Move({0.2f, -0.5f, 0});
        steps(1);
    }
    EXPECT_GT(player.transform().position().x, 8.0f);
    EXPECT_NEAR(controller.bounds().min.y, 0.0f, 0.03f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Zone <- Player"}));

    controller.setEnabled(false);
    player.transform().setPosition({-10, 0.8f, 0});
    // Enabling takes over the position set while the controller was off. No step runs before the
    // ray, so the body has to be in its new place at once.
    controller.setEnabled(true);
    const auto hit = Physics::Raycast({-10, 0.8f, -5}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &controller);
    EXPECT_TRUE(hit->collider->gameObject().CompareTag("Player"));
}

TEST_F(PhysicsComponents, TemplatesSetColliderAndBodyFields) {
    std::vector<std::string> errors;
    const auto data = ParseTemplate(R"({"name": "Bottle", "components": [
        {"type": "BoxCollider", "fields": {"size": [0.2, 0.4, 0.2], "center": [0, 0.2, 0], "isTrigger": true}},
        {"type": "Rigidbody", "fields": {"mass": 2.5, "useGravity": false}}]})",
                                    "T/Bottle", "Bottle.json", errors);
    ASSERT_TRUE(data) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(errors.empty());
    GameObject* bottle = Instantiate(*data, scene, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(bottle);
    auto* collider = bottle->GetComponent<BoxCollider>();
    auto* body = bottle->GetComponent<Rigidbody>();
    ASSERT_TRUE(collider && body);
    EXPECT_EQ(collider->size(), glm::vec3(0.2f, 0.4f, 0.2f));
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    // The centre offset of 0.2 is half the height, which puts the bottom at the object's position:
    // from 1.0 to 1.4 when placed at y = 1.
    EXPECT_NEAR(collider->bounds().min.y, 1.0f, 1e-4f);
    EXPECT_NEAR(collider->bounds().max.y, 1.4f, 1e-4f);
}

}  // namespace
}  // namespace engine
