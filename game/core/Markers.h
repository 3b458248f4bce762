#pragma once
// Marker behaviours: no fields, no logic. Only their class and position matter; the game
// finds them in the level by class (item markers by the class name string).
#include "engine/scene/Behaviour.h"

namespace game {

class SpawnPlayer final : public engine::Behaviour {};
class SpawnCrone final : public engine::Behaviour {};
class SpawnElder final : public engine::Behaviour {};
class PointBot final : public engine::Behaviour {};
class HiddenObjectPointSpawn final : public engine::Behaviour {};
class IngredientManagerSpawn final : public engine::Behaviour {};

// Candidate places of one item kind: item class name + "PointSpawn", "PointSpawn2" or "PointSpawn3".
class AxePointSpawn final : public engine::Behaviour {};
class CrowbarPointSpawn final : public engine::Behaviour {};
class ElectrokatushkaPointSpawn final : public engine::Behaviour {};
class ElectrokatushkaPointSpawn2 final : public engine::Behaviour {};
class ElectrokatushkaPointSpawn3 final : public engine::Behaviour {};
class HammerSmallPointSpawn final : public engine::Behaviour {};
class JerrycanPointSpawn final : public engine::Behaviour {};
class KeyBluePointSpawn final : public engine::Behaviour {};
class KeyYellowPointSpawn final : public engine::Behaviour {};
class LighterPointSpawn final : public engine::Behaviour {};
class mapOldKeyPointSpawn final : public engine::Behaviour {};
class MediKitPointSpawn final : public engine::Behaviour {};
class MediKitPointSpawn2 final : public engine::Behaviour {};
class MediKitPointSpawn3 final : public engine::Behaviour {};
class NagelsPointSpawn final : public engine::Behaviour {};
class RopePointSpawn final : public engine::Behaviour {};
class SafeCode2PointSpawn final : public engine::Behaviour {};
class SafeCodePointSpawn final : public engine::Behaviour {};
class ShovelPointSpawn final : public engine::Behaviour {};
class WoodPointSpawn final : public engine::Behaviour {};
class WoodPointSpawn2 final : public engine::Behaviour {};
class WrenchPointSpawn final : public engine::Behaviour {};

void RegisterMarkers();

}  // namespace game
