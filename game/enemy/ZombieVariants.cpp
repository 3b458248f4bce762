/*
 * Supplies the data that tells the two enemies apart and registers the enemy classes.
 * SetVariantData fills the fields inherited from BotController, which holds all the behaviour, so
 * a variant differs only in names, paths, times and spawn marker.
 */
#include "game/enemy/ZombieVariants.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/Markers.h"
#include "game/enemy/BotFootsteps.h"
#include "game/enemy/BotControllerBody.h"
#include "game/enemy/BotEnemyRagDoll.h"
#include "game/enemy/BotHelper.h"

namespace game {
namespace {

// Both enemies copy this list into _BadsPromo, so changing one enemy's copy leaves the other's
// alone.
const std::vector<classKillsPromo> kBadEndings = {{"Promo/Scenes/Game0/BadPromo0", 0.0f},
                                                  {"Promo/Scenes/Game0/BadPromo1", 0.0f}};

template <class Marker>
engine::Ref<engine::GameObject> SpawnOf(engine::Scene& scene) {
    // A level without the marker gives an empty reference, so _SpawnPoint has to be tested before
    // use.
    Marker* marker = scene.FindObjectOfType<Marker>();
    return marker ? engine::Ref<engine::GameObject>(marker->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

void CroneZombie::SetVariantData() {
    _Name = "Crone";
    _RagDollPath = "_CronePrime/BotEnemyZombieCroneRagDoll";
    _killsPromo = {{"_CronePrime/Kills/CroneZombieKill0", 5.2f},
                   {"_CronePrime/Kills/CroneZombieKill1", 5.0f}};
    _BadsPromo = kBadEndings;
    _SpawnPoint = SpawnOf<SpawnCrone>(scene());
}

void ElderZombie::SetVariantData() {
    _Name = "Elder";
    _RagDollPath = "_CronePrime/BotEnemyZombieElderRagDoll";
    // Each time belongs to the cutscene beside it and has to change with it: the second one holds
    // the run for 8 s, the first for 5.2 s.
    _killsPromo = {{"_CronePrime/Kills/ElderZombieKill0", 5.2f},
                   {"_CronePrime/Kills/ElderZombieKill1", 8.0f}};
    _BadsPromo = kBadEndings;
    _SpawnPoint = SpawnOf<SpawnElder>(scene());
}

// BotController is registered before the two variants that name it as their base.
void RegisterEnemies() {
    auto& r = engine::ClassRegistry::Global();
    RegisterBotController();
    r.Add<CroneZombie, BotController>("CroneZombie");
    r.Add<ElderZombie, BotController>("ElderZombie");
    r.Add<BotControllerBody>("BotControllerBody").Field("_botController", &BotControllerBody::_botController);
    r.Add<BotEnemyRagDoll>("BotEnemyRagDoll")
        .Field("_Body", &BotEnemyRagDoll::_Body)
        .Field("_Power", &BotEnemyRagDoll::_Power)
        .Field("_TimeWait", &BotEnemyRagDoll::_TimeWait);
    RegisterBotHelper();
    RegisterBotFootsteps();
}

}  // namespace game
