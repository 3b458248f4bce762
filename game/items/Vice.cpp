#include "game/items/Vice.h"

#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabManager.h"
#include "game/items/CanvasCraft.h"

namespace game {

void Vice::_Action() {
    if (_CanvasCraft.get()) return;
    engine::GameObject* screen = engine::Instantiate("E/UI/CanvasCraft");
    CanvasCraft* craft = screen ? screen->GetComponent<CanvasCraft>() : nullptr;
    if (!craft) return;
    _CanvasCraft = engine::Ref<CanvasCraft>(*craft);
    // Without a craft point the results appear at the vice itself rather than at the origin.
    engine::GameObject* point = _PositionCraft.get();
    craft->_PositionCraft = point ? point->transform().position() : transform().position();
    InstantiateCached("E/Sounds/craft");
}

void RegisterVice() {
    engine::ClassRegistry::Global()
        .Add<Vice, InteractableItem>("Vice")
        .Field("_PositionCraft", &Vice::_PositionCraft);
}

}  // namespace game
