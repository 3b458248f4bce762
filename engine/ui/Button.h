#pragma once
// A pressable control: a click (release over the button it was pressed on) calls the
// code hook, then the operation named in data on the target object.
//
// Template data: {"type": "Button", "fields": {"_target": {"ref": ""}, "_operation": "_Close"}}
// calls `_Close` on the first component of the template's root that registered it. An
// operation with one argument gets `_argument`: {"_operation": "_ModeGhost", "_argument": {"ref": "Ghost"}}.
#include <functional>
#include <string>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<GameObject> _target;
    std::string _operation;
    OperationArgument _argument;
    // For screens built in code; runs before the data-bound operation.
    std::function<void()> onClick;

    // What a click does; also for code that needs the effect without a pointer.
    void Click();

    void OnPointerClick(const PointerEvent&) override;

private:
    void InvokeOperation();
};

}  // namespace engine
