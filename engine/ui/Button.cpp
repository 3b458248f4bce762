#include "engine/ui/Button.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) Click();
}

void Button::Click() {
    // The hook may destroy or deactivate this screen; the bound operation still runs,
    // since destruction waits for the end of the frame.
    if (onClick) onClick();
    if (!_operation.empty()) InvokeOperation();
}

void Button::InvokeOperation() {
    GameObject* target = _target.get();
    if (!target) {
        LogWarning("UI", "button {} has no target for {}", gameObject().name(), _operation);
        return;
    }
    for (const auto& component : target->components()) {
        const ClassInfo* info = component->classInfo();
        if (info && info->FindOperation(_operation)) {
            ClassRegistry::Global().Invoke(*component, _operation, _argument);
            return;
        }
    }
    LogWarning("UI", "button {}: no component of {} has the operation {}", gameObject().name(),
               target->name(), _operation);
}

}  // namespace engine
