/*
 * Runs the cameras that are knocked over when the player is blown up or caught. CameraDead pushes
 * its body once, waits out _TimeWait, then hands over to the life-loss screen or a losing ending
 * and removes itself with its blood screen. The two kill cameras wait 2.4 seconds in a routine,
 * then get a body and a push of their own.
 */
#include "game/core/Removal.h"
#include "game/danger/CameraDead.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameConstants.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/CanvasBlood.h"
#include "game/enemy/LosingEnd.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// A small ball for the knocked camera to roll on, unless the camera already has a shape.
engine::Rigidbody& GiveBody(engine::GameObject& camera) {
    // Asking for the base Collider finds a shape of whatever kind, so the ball is not added on top
    // of one.
    if (!camera.GetComponent<engine::Collider>())
        camera.AddComponent<engine::SphereCollider>().setRadius(0.15f);
    engine::Rigidbody* body = camera.GetComponent<engine::Rigidbody>();
    return body ? *body : camera.AddComponent<engine::Rigidbody>();
}

// The action is a plain function pointer, so the lambdas given to it capture nothing and get their
// object through `owner`.
engine::Routine After(double seconds, engine::Behaviour& owner, void (*act)(engine::Behaviour&)) {
    co_await engine::WaitSeconds(seconds);
    act(owner);
}

}  // namespace

void CameraDead::Start() {
    engine::GameObject* blood = engine::Instantiate("E/UI/CanvasBlood");
    canvasBlood = blood ? blood->GetComponent<CanvasBlood>() : nullptr;
    if (engine::Rigidbody* body = _Rigidbody.get()) body->AddForce(_Power);
}

void CameraDead::Update() {
    _TimeWait -= engine::Time::deltaTime();
    // _State lets the handover happen once, though the time stays below zero on later frames.
    if (_TimeWait < 0.0f && _State == 0) {
        _State = 1;
        HandOver();
    }
}

void CameraDead::HandOver() {
    InstantiateCached(std::string(kFadeScreen));
    FPSController* player = FPSController::instance.get();
    // With 2 lives left the life-loss screen takes one and play goes on with 1; with 1 left the
    // else branch ends the run.
    if (VariblesGlobal::_Lifes > 1) {
        if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->showControll();
        if (player) player->PlayerState = std::string(PlayerStateConstants::Norm);
        engine::Instantiate("E/UI/CanvasLifeMinus");
    } else {
        // The last life went in the blast: the run ends as after the last catch, never on 0 lives.
        const char* endings[] = {"Promo/Scenes/Game0/BadPromo0", "Promo/Scenes/Game0/BadPromo1"};
        // The upper bound is exclusive: 0 or 1, one of the two endings.
        StartLosingEnd(endings[engine::Random::Range(0, 2)]);
    }
    if (player && player->_AudioListener) player->_AudioListener->setEnabled(true);
    if (CanvasBlood* blood = canvasBlood.get()) RemoveFromPlay(blood->gameObject());
    RemoveFromPlay(gameObject());
}

void ElderZombieKill1Camera::Start() {
    StartRoutine(After(2.4, *this, [](engine::Behaviour& b) {
        static_cast<ElderZombieKill1Camera&>(b).AddRigidbodyAndApplyForce();
    }));
}

void ElderZombieKill1Camera::AddRigidbodyAndApplyForce() {
    engine::Rigidbody& body = GiveBody(gameObject());
    rb = engine::Ref<engine::Rigidbody>(body);
    // Backwards at twice the upward force: the push rises about 27 degrees from the camera's own
    // level.
    body.AddForce(-800.0f * transform().forward());
    body.AddForce(400.0f * transform().up());
}

void CroneZombieKill1Camera::Start() {
    StartRoutine(After(2.4, *this, [](engine::Behaviour& b) {
        static_cast<CroneZombieKill1Camera&>(b).AddRigidbodyAndApplyForce();
    }));
}

void CroneZombieKill1Camera::AddRigidbodyAndApplyForce() {
    engine::Rigidbody& body = GiveBody(gameObject());
    rb = engine::Ref<engine::Rigidbody>(body);
    // Minus left: the camera falls to the right.
    body.AddForce(1000.0f * transform().right());
    // A tenth of the sideways force, so the push is nearly flat, about 6 degrees up.
    body.AddForce(100.0f * transform().up());
}

}  // namespace game
