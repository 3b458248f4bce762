// enemyshot: plays Game0 offscreen, stages one scene of the enemies or of fighting them and saves a
// picture of it.
//   enemyshot --shot NAME --out FILE.jpg [--size WxH] [--seed N]
// crone, elder: the enemy standing under the hall lamp; crone-far, elder-far: the enemy under the
// porch lamp seen by the player ten metres out on the drive; crone-walk, elder-walk: the enemy
// walking down the hall towards the hall view; ragdoll: the Elder knocked down on the
// stairs; kill: a catch in the hall, 3 s into the kill cutscene; lifeloss: the screen that follows;
// burning: the Crone under a fire bottle's debuff; smoke: a smoke bomb gone off in the hall;
// tripwire: a stretch bomb laid in the hall; craft: the crafting screen at the vice, a recipe ready.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotDebuffs.h"
#include "game/frontend/ComfortSettings.h"
#include "game/items/BackpackManager.h"
#include "game/items/Vice.h"
#include "game/player/CanvasFPSController.h"
#include "game/main/GameSetup.h"
#include "game/main/Viewpoint.h"
#include "game/player/FPSController.h"

namespace {

struct Shot {
    std::string mode;  // "ghost" keeps the posed enemies from catching anyone
    bool hallView;     // the fixed hall camera, else the player's own view
    double stageAt;    // game seconds
    double pictureAt;
    std::function<void(engine::Scene&)> stage;
};

game::BotController* Enemy(engine::Scene& scene, const std::string& name) {
    for (game::BotController* bot : scene.FindObjectsOfType<game::BotController>(true))
        if (bot->_Name == name) return bot;
    return nullptr;
}

void Pose(engine::Scene& scene, const std::string& name, glm::vec3 at, float yawDegrees) {
    game::BotController* bot = Enemy(scene, name);
    if (!bot) return;
    bot->TeleportTo(at);
    bot->transform().setRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    // Paused, every enemy stands idle where it is.
    game::VariblesGlobal::_GamePause = true;
}

// Moves the player's body (its capsule's middle) to `at` at once.
void PlacePlayer(glm::vec3 at) {
    game::FPSController* player = game::FPSController::instance.get();
    if (!player) return;
    auto* controller = player->gameObject().GetComponent<engine::CharacterController>();
    controller->setEnabled(false);
    player->transform().setPosition(at);
    controller->setEnabled(true);
}

// The enemy walks from `from` to `to` as a waypoint of its patrol would send it.
void Walk(engine::Scene& scene, const std::string& name, glm::vec3 from, glm::vec3 to) {
    game::BotController* bot = Enemy(scene, name);
    auto* agent = bot ? bot->gameObject().GetComponent<engine::NavMeshAgent>() : nullptr;
    if (!agent) return;
    bot->TeleportTo(from);
    bot->_GoTo = to;
    bot->_State = 1;
    bot->_timerState1 = 2.0f;
    agent->SetDestination(to);
}

// The player out on the drive, ten metres from the porch lamp, looking at the front door.
void OnTheDrive() {
    PlacePlayer({-0.7f, 1.1f, -18.2f});
    if (game::FPSController* player = game::FPSController::instance.get()) {
        player->bodyRotationX = 0.0f;
        player->transform().setRotation(glm::quat(1, 0, 0, 0));
    }
}

// The player in the hall with the Crone right in front: caught at the next physics step.
void Catch(engine::Scene& scene) {
    game::BotController* crone = Enemy(scene, "Crone");
    if (!game::FPSController::instance || !crone) return;
    crone->TeleportTo({0.3f, 0.3f, -3.0f});
    crone->transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    PlacePlayer({0.3f, 1.1f, -4.4f});
}

// A thrown device held where it lands, so the blast goes off there.
void Land(const char* drop, glm::vec3 at) {
    engine::GameObject* body = engine::Instantiate(drop, at, glm::quat(1, 0, 0, 0));
    if (auto* rb = body ? body->GetComponent<engine::Rigidbody>() : nullptr) rb->setIsKinematic(true);
}

// The player at the garage bench, the stretch bomb's ingredients in the backpack, the vice used.
void AtTheVice(engine::Scene& scene) {
    game::FPSController* player = game::FPSController::instance.get();
    engine::GameObject* vice = scene.Find("Grounds/Garage/Vice");
    if (!player || !vice) return;
    if (auto* hud = game::CanvasFPSController::instance.get()) hud->_ShowBackPackIco();
    if (auto* store = game::BackpackManager::instance.get()) {
        for (const char* name : {"Thread", "Grenade", "Grenade", "insulatingTape", "Rag"}) store->AddItem(name, 1);
    }
    PlacePlayer(vice->transform().position() + glm::vec3(0.3f, 0.0f, 1.2f));
    if (auto* use = vice->GetComponent<game::Vice>()) use->_Action();
}

std::vector<std::pair<std::string, Shot>> Shots() {
    return {
        {"crone",
         {"ghost", true, 2.0, 4.0,
          [](engine::Scene& s) {
              Pose(s, "Crone", {0.3f, 0.3f, -3.9f}, 195);
          }}},
        {"elder",
         {"ghost", true, 2.0, 4.0,
          [](engine::Scene& s) {
              Pose(s, "Elder", {0.4f, 0.3f, -3.4f}, 170);
          }}},
        {"crone-far",
         {"ghost", false, 2.0, 4.0,
          [](engine::Scene& s) {
              Pose(s, "Crone", {0.0f, 0.3f, -8.2f}, 190);
              OnTheDrive();
          }}},
        {"elder-far",
         {"ghost", false, 2.0, 4.0,
          [](engine::Scene& s) {
              Pose(s, "Elder", {0.0f, 0.3f, -8.2f}, 175);
              OnTheDrive();
          }}},
        {"crone-walk",
         {"ghost", true, 2.0, 4.3, [](engine::Scene& s) { Walk(s, "Crone", {0.3f, 0.3f, 3.0f}, {0.3f, 0.3f, -5.0f}); }}},
        {"elder-walk",
         {"ghost", true, 2.0, 4.2, [](engine::Scene& s) { Walk(s, "Elder", {0.4f, 0.3f, 3.0f}, {0.4f, 0.3f, -5.0f}); }}},
        {"ragdoll",
         {"ghost", true, 2.0, 5.5,
          [](engine::Scene& s) {
              if (game::BotController* elder = Enemy(s, "Elder")) {
                  elder->TeleportTo({2.1f, 1.2f, 0.6f});
                  elder->_DropRagdoll(glm::vec3(-0.2f, 0.0f, -1.0f), 900.0f, 60.0f);
              }
          }}},
        {"burning",
         {"ghost", true, 2.0, 4.5,
          [](engine::Scene& s) {
              Pose(s, "Crone", {0.3f, 0.3f, -3.9f}, 195);
              if (game::BotController* crone = Enemy(s, "Crone")) crone->gameObject().AddComponent<game::BuffDownBotFire>();
          }}},
        {"smoke", {"ghost", true, 2.0, 4.2, [](engine::Scene&) { Land("E/Objects/SmokeBombDrop", {0.4f, 0.4f, -2.6f}); }}},
        // Laid at the player's feet, as the stretch bomb's screen does, three metres into the hall.
        {"tripwire",
         {"ghost", true, 2.0, 3.0,
          [](engine::Scene&) {
              PlacePlayer({0.6f, 1.1f, -3.3f});
              engine::Instantiate("E/Objects/GrenadeTrapPlace");
          }}},
        {"craft", {"ghost", false, 2.0, 3.0, AtTheVice}},
        {"kill", {"norm", false, 2.0, 4.6, Catch}},
        {"lifeloss", {"norm", false, 2.0, 12.0, Catch}},
    };
}

int Usage() {
    std::fprintf(stderr,
                 "usage: enemyshot --shot crone|elder|crone-far|elder-far|crone-walk|elder-walk|ragdoll|kill|"
                 "lifeloss|burning|smoke|tripwire|craft --out FILE.jpg [--size WxH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string shotName;
    std::vector<std::string> passOn;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--shot" && i + 1 < args.size()) {
            shotName = args[++i];
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            passOn.insert(passOn.end(), {"--screenshot", args[++i]});
        } else {
            passOn.push_back(args[i]);
        }
    }
    const Shot* shot = nullptr;
    const auto shots = Shots();
    for (const auto& [name, s] : shots)
        if (name == shotName) shot = &s;
    if (!shot) return Usage();
    passOn.insert(passOn.end(),
                  {"--at", std::to_string(shot->pictureAt), "--device", "desktop", "--mode", shot->mode});
    if (shot->hallView) passOn.insert(passOn.end(), {"--set", "camera=Views/ViewHall"});
    const engine::ParseOutcome parsed = engine::ParseCommandLine(passOn);
    if (!parsed.error.empty()) return Usage();
    const engine::AppOptions& options = parsed.options;

    if (!engine::Settings::LoadFile(engine::AssetsRoot() / "settings.json")) return 1;
    for (const std::string& assignment : options.settingOverrides) engine::Settings::Override(assignment);
    game::VariblesGlobal::_Device = "desktop";
    game::VariblesGlobal::_GameMode = shot->mode;
    if (!game::LoadProjectTables(engine::AssetsRoot())) return 1;
    game::SetupGame::EnsureInitialized();
    // The player's own comfort settings (brightness, captions) as the game reads them.
    game::Comfort::LoadShared();
    game::RegisterAllClasses();
    engine::Engine engine(engine::EngineConfig{options.seed.value_or(0)});
    auto backend = engine::SdlBackend::Create(engine::WindowBackendOptionsFrom(options, false));
    if (!backend) return 1;
    engine::SdlBackend* window = backend.get();
    engine.SetBackend(std::move(backend));
    if (!engine.LoadSceneNow("Game0")) return 1;
    game::ActivateViewpoint(engine.scene());
    double time = 0.0;
    bool skipped = false, staged = false;
    while (engine.backend().PollEvents()) {
        const float dt = engine.backend().NextFrameTime();
        engine.Frame(dt);
        time += dt;
        // The start cutscene is skipped as its button does.
        if (!skipped && time > 0.2) {
            game::EventManager::TriggerEvent("PromoEnd");
            skipped = true;
        }
        if (!staged && time >= shot->stageAt) {
            shot->stage(engine.scene());
            staged = true;
        }
    }
    return window->ok() ? 0 : 1;
}
