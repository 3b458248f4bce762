/*
 * Adds the marker classes to the engine's global class registry, each under a string equal to its
 * C++ class name. Level set-up looks objects up by such names, so a marker has to be registered
 * before its name can stand for the class. The classes carry no data, which leaves the name as the
 * only link between a placed marker and the code that looks for it.
 */
#include "game/core/Markers.h"

#include "engine/scene/ClassRegistry.h"

namespace game {

void RegisterMarkers() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<SpawnPlayer>("SpawnPlayer");
    r.Add<SpawnCrone>("SpawnCrone");
    r.Add<SpawnElder>("SpawnElder");
    r.Add<PointBot>("PointBot");
    r.Add<HiddenObjectPointSpawn>("HiddenObjectPointSpawn");
    r.Add<IngredientManagerSpawn>("IngredientManagerSpawn");
    r.Add<AxePointSpawn>("AxePointSpawn");
    r.Add<CrowbarPointSpawn>("CrowbarPointSpawn");
    r.Add<ElectrokatushkaPointSpawn>("ElectrokatushkaPointSpawn");
    r.Add<ElectrokatushkaPointSpawn2>("ElectrokatushkaPointSpawn2");
    r.Add<ElectrokatushkaPointSpawn3>("ElectrokatushkaPointSpawn3");
    r.Add<HammerSmallPointSpawn>("HammerSmallPointSpawn");
    r.Add<JerrycanPointSpawn>("JerrycanPointSpawn");
    r.Add<KeyBluePointSpawn>("KeyBluePointSpawn");
    r.Add<KeyYellowPointSpawn>("KeyYellowPointSpawn");
    r.Add<LighterPointSpawn>("LighterPointSpawn");
    r.Add<mapOldKeyPointSpawn>("mapOldKeyPointSpawn");
    r.Add<MediKitPointSpawn>("MediKitPointSpawn");
    r.Add<MediKitPointSpawn2>("MediKitPointSpawn2");
    r.Add<MediKitPointSpawn3>("MediKitPointSpawn3");
    r.Add<NagelsPointSpawn>("NagelsPointSpawn");
    r.Add<RopePointSpawn>("RopePointSpawn");
    // The 2 belongs to the item name here: this is the first place of "SafeCode2", not a second
    // place of "SafeCode", which would be "SafeCodePointSpawn2".
    r.Add<SafeCode2PointSpawn>("SafeCode2PointSpawn");
    r.Add<SafeCodePointSpawn>("SafeCodePointSpawn");
    r.Add<ShovelPointSpawn>("ShovelPointSpawn");
    r.Add<WoodPointSpawn>("WoodPointSpawn");
    r.Add<WoodPointSpawn2>("WoodPointSpawn2");
    r.Add<WrenchPointSpawn>("WrenchPointSpawn");
}

}  // namespace game
