/*
 * Mends obstacles in place and reads the surface looks that level data gives them. Start sets up
 * the broken state: the gap takes its unmended look and a trigger collider, the ladder hides its
 * mended parts. Clear, reached through ToolObstacle::_Action, reverses that and uses up the
 * material, from the hand for the gap and from the backpack for the ladder.
 */
#include "game/world/obstacles/Repairs.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/BackpackManager.h"
#include "game/items/ItemMessages.h"

bool engine::FieldCodec<game::SurfaceLook>::Read(const nlohmann::json& j, game::SurfaceLook& out,
                                                 const FieldContext& ctx, std::string& error) {
    if (!j.is_object() || !j.contains("texture")) {
        error = "a surface look is an object with a \"texture\"";
        return false;
    }
    // Reading goes into a local look first, so a failure in either part leaves `out` untouched.
    // Without "color" the tint keeps its default of 1 in all four channels.
    game::SurfaceLook look;
    if (!FieldCodec<std::string>::Read(j["texture"], look.texture, ctx, error)) return false;
    if (j.contains("color") && !FieldCodec<glm::vec4>::Read(j["color"], look.color, ctx, error)) return false;
    out = look;
    return true;
}

namespace game {
namespace {

void Apply(engine::MeshRenderer& renderer, const SurfaceLook& look) {
    renderer.texture = look.texture;
    renderer.color = look.color;
}

void RemoveBehaviour(engine::Behaviour& behaviour) {
    behaviour.setEnabled(false);
    behaviour.scene().Destroy(behaviour);
}

}  // namespace

void WoodRepear::Start() {
    _BoxCollider = engine::Ref<engine::BoxCollider>(gameObject().GetComponent<engine::BoxCollider>());
    _Renderer = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
    if (engine::MeshRenderer* renderer = _Renderer.get()) {
        // The renderer's own look has to be saved before Apply overwrites it, because Clear puts
        // it back from here. It also replaces any _DefaultMaterial set earlier.
        _DefaultMaterial = {renderer->texture, renderer->color};
        Apply(*renderer, _RepearMaterial);
    }
    if (engine::BoxCollider* box = _BoxCollider.get()) box->setIsTrigger(true);
}

void WoodRepear::Clear() {
    const glm::vec3 where = transform().position();
    _DestroyObjectFromHand();
    if (engine::BoxCollider* box = _BoxCollider.get()) box->setIsTrigger(false);
    if (engine::MeshRenderer* renderer = _Renderer.get()) Apply(*renderer, _DefaultMaterial);
    RemoveBehaviour(*this);
    PlaySoundAt("E/Sounds/Action", where);
}

void ladderLong::Start() {
    for (auto& part : _Brokens) {
        if (engine::GameObject* p = part.get()) p->SetActive(false);
    }
}

// One "Nagels" and one "Wood" are needed besides the tool in hand. Clear relies on this check: it
// uses the backpack without a null test and takes one of each without counting again.
bool ladderLong::Ready() const {
    const BackpackManager* backpack = BackpackManager::instance.get();
    return backpack && ToolObstacle::Ready() && backpack->GetItemCount("Nagels") >= 1 &&
           backpack->GetItemCount("Wood") >= 1;
}

void ladderLong::Clear() {
    for (auto& part : _Brokens) {
        if (engine::GameObject* p = part.get()) p->SetActive(true);
    }
    if (engine::BoxCollider* use = _BoxCollider.get()) use->setEnabled(false);
    if (engine::BoxCollider* blocker = _BoxHidden.get()) {
        blocker->gameObject().SetActive(false);
        scene().Destroy(blocker->gameObject());
    }
    BackpackManager* backpack = BackpackManager::instance.get();
    backpack->RemoveItem("Nagels", 1);
    backpack->RemoveItem("Wood", 1);
    PlaySoundAt("E/Sounds/craft", transform().position());
}

}  // namespace game
