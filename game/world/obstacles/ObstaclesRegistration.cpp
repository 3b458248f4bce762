/*
 * Enters the obstacles, the bolt group and the debris in the global class registry under text
 * names, with their fields and operations. AddObstacle does what the ToolObstacle kinds share and
 * returns the builder, so a class can chain its own fields; AddDebris needs no more than the time.
 * The names are plain strings, so renaming a member in C++ leaves its registered name as it was.
 */
#include "game/world/obstacles/ObstaclesRegistration.h"

#include "engine/scene/ClassRegistry.h"
#include "game/world/obstacles/Bolts.h"
#include "game/world/obstacles/Breakables.h"
#include "game/world/obstacles/Debris.h"
#include "game/world/obstacles/Repairs.h"

namespace game {
namespace {

// Kind::_Action is the final one in ToolObstacle, so the obstacles share one entry point and
// differ in their Clear.
template <class Kind>
engine::ClassBuilder<Kind> AddObstacle(const char* name) {
    return engine::ClassRegistry::Global().Add<Kind, InteractableItem>(name).Operation("_Action",
                                                                                       &Kind::_Action);
}

template <class Kind>
void AddDebris(const char* name) {
    engine::ClassRegistry::Global().Add<Kind>(name).Field("_time", &Kind::_time);
}

}  // namespace

void RegisterWorldObstacles() {
    AddObstacle<Box>("Box").Field("_CallEnemy", &Box::_CallEnemy);
    AddObstacle<BoxSmallClose>("BoxSmallClose");
    AddObstacle<Briks>("Briks").Field("_CallEnemy", &Briks::_CallEnemy);
    AddObstacle<WoodClose>("WoodClose").Field("_CallEnemy", &WoodClose::_CallEnemy);
    AddObstacle<EarthDestruction>("EarthDestruction");
    AddObstacle<Vent>("Vent")
        .Field("_BoxCollider", &Vent::_BoxCollider)
        .Operation("_Destroy", &Vent::_Destroy);
    AddObstacle<WoodRepear>("WoodRepear")
        .Field("_RepearMaterial", &WoodRepear::_RepearMaterial)
        .Field("_DefaultMaterial", &WoodRepear::_DefaultMaterial);
    AddObstacle<ladderLong>("ladderLong")
        .Field("_Brokens", &ladderLong::_Brokens)
        .Field("_BoxCollider", &ladderLong::_BoxCollider)
        .Field("_BoxHidden", &ladderLong::_BoxHidden);
    AddObstacle<Bolt>("Bolt").Field("_Bolts", &Bolt::_Bolts);
    // Bolts is a plain Behaviour, not an InteractableItem, so it cannot go through AddObstacle.
    // _BoltCols is left out because Start works it out from the list.
    engine::ClassRegistry::Global()
        .Add<Bolts>("Bolts")
        .Field("_Bolts", &Bolts::_Bolts)
        .Field("_Krishka", &Bolts::_Krishka)
        .Field("_PowerOpen", &Bolts::_PowerOpen)
        .Operation("_Action", &Bolts::_Action);
    AddDebris<BoxBroken>("BoxBroken");
    AddDebris<BoxSmallBroken>("BoxSmallBroken");
    AddDebris<BriksBreaks>("BriksBreaks");
}

}  // namespace game
