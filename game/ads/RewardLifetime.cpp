#include "game/ads/RewardLifetime.h"

#include <string>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace game {
namespace {

// Field writes need a resolving context; nothing here refers to other objects.
engine::GameObject* ResolveNothing(const void*, std::string_view) {
    return nullptr;
}

bool SetDestroyObjectTime(engine::GameObject& object, float seconds) {
    const engine::ClassInfo* info = engine::ClassRegistry::Global().Find("DestroyObjectM");
    const engine::FieldInfo* time = info ? info->FindField("_Time") : nullptr;
    if (!time) return false;
    engine::Component* timer = object.GetComponentByName("DestroyObjectM");
    if (!timer) timer = object.AddComponentByName("DestroyObjectM");
    if (!timer) return false;
    std::string error;
    const engine::FieldContext context{&ResolveNothing, nullptr};
    return time->read(timer, nlohmann::json(seconds), context, error);
}

}  // namespace

void RemoveAfter(engine::GameObject& object, float seconds) {
    if (SetDestroyObjectTime(object, seconds)) return;
    if (RewardExpiry* expiry = object.GetComponent<RewardExpiry>()) {
        expiry->_Time = seconds;
        return;
    }
    object.AddComponent<RewardExpiry>()._Time = seconds;
}

void RewardExpiry::Update() {
    _Time -= engine::Time::deltaTime();
    if (_Time > 0.0f) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

}  // namespace game
