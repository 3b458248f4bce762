/*
 * Builds the guide from an empty object, a glowing sphere and a navigation agent, then keeps
 * steering it to its target. Create places and wires everything and records the guide in instance;
 * Update renews the destination about once a second, and OnDestroy clears the record.
 */
#include "game/ads/RewardPathGuide.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace game {
namespace {

// Seconds between new paths, so a moved item is followed without a query every frame.
constexpr float kRepathSeconds = 1.0f;

void AddWisp(engine::GameObject& guide) {
    // The sphere is a child raised 0.9, so it floats while the guide's own position stays at the
    // agent's level.
    engine::GameObject& body = guide.scene().CreateObject("Wisp", &guide.transform());
    body.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
    body.transform().setLocalScale(glm::vec3(0.22f));
    auto& mesh = body.AddComponent<engine::MeshRenderer>();
    mesh.mesh = "sphere";
    mesh.color = {0.75f, 0.9f, 1.0f, 1.0f};
    mesh.emission = {0.55f, 0.8f, 1.0f};
    mesh.emissionStrength = 2.5f;
    mesh.unlit = true;
}

}  // namespace

RewardPathGuide& RewardPathGuide::Create(engine::Scene& scene, glm::vec3 from, engine::GameObject& target) {
    engine::GameObject& guide = scene.CreateObject("BotSearchObject");
    guide.transform().setPosition(from);
    AddWisp(guide);
    guide.AddComponent<engine::NavMeshAgent>().setSpeed(kSpeed);
    auto& behaviour = guide.AddComponent<RewardPathGuide>();
    behaviour._Target = engine::Ref<engine::GameObject>(target);
    instance = engine::Ref<RewardPathGuide>(behaviour);
    return behaviour;
}

void RewardPathGuide::Start() {
    if (auto* agent = gameObject().GetComponent<engine::NavMeshAgent>()) agent->Warp(transform().position());
}

void RewardPathGuide::Update() {
    repathIn_ -= engine::Time::deltaTime();
    engine::GameObject* target = _Target.get();
    auto* agent = gameObject().GetComponent<engine::NavMeshAgent>();
    // The countdown starts at 0, so the first Update with a target asks for a path at once.
    if (!target || !agent || repathIn_ > 0.0f) return;
    repathIn_ = kRepathSeconds;
    agent->SetDestination(target->transform().position());
}

void RewardPathGuide::OnDestroy() {
    // A newer guide may have taken over instance; only the one still recorded there may clear it.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
