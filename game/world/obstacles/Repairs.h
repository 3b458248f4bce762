#pragma once
// Obstacles mended rather than removed: a rotten gap in the floor mended with a plank, and the
// long ladder mended with the hammer in hand and nails and a plank from the backpack.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"
#include "game/world/obstacles/ToolObstacle.h"

namespace game {

// A look of a surface: a texture recipe and its tint.
struct SurfaceLook {
    std::string texture;
    glm::vec4 color{1.0f};
};

}  // namespace game

// Level data writes a look as {"texture": "rust", "color": [r, g, b, a]} (colour optional).
template <>
struct engine::FieldCodec<game::SurfaceLook> {
    static constexpr std::string_view kName = "surface look";
    static bool Read(const nlohmann::json& j, game::SurfaceLook& out, const FieldContext& ctx,
                     std::string& error);
    static nlohmann::json Write(const game::SurfaceLook& v) {
        return {{"texture", v.texture}, {"color", FieldCodec<glm::vec4>::Write(v.color)}};
    }
};

namespace game {

// Until mended the gap shows `_RepearMaterial` and cannot be walked on (its collider is a trigger).
class WoodRepear final : public ToolObstacle {
public:
    WoodRepear() : ToolObstacle("Wood", 5) {}
    SurfaceLook _RepearMaterial;
    SurfaceLook _DefaultMaterial;
    engine::Ref<engine::BoxCollider> _BoxCollider;
    engine::Ref<engine::MeshRenderer> _Renderer;

protected:
    void Start() override;
    void Clear() override;
};

class ladderLong final : public ToolObstacle {
public:
    ladderLong() : ToolObstacle("HammerSmall", 4) {}
    std::vector<engine::Ref<engine::GameObject>> _Brokens;  // the mended parts, hidden until then
    engine::Ref<engine::BoxCollider> _BoxCollider;          // what the player uses
    engine::Ref<engine::BoxCollider> _BoxHidden;            // a blocker the repair removes

protected:
    void Start() override;
    bool Ready() const override;
    void Clear() override;
};

}  // namespace game
