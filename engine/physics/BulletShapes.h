#pragma once
// Private to the physics library: turns a shape description into a Bullet shape.
#include <memory>

#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace engine {

// Sizes are clamped to at least a tenth of a millimetre so a zero size never reaches Bullet.
// A mesh shape without a mesh gives null.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape);

bool IsMeshShape(const ColliderShape& shape);

}  // namespace engine
