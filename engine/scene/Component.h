#pragma once
// A component lives on one scene object and dies with it. Engine subsystems derive
// their components from it; game rules derive from Behaviour.
#include <string_view>

#include "engine/scene/SceneEntity.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
struct ClassInfo;

class Component : public SceneEntity {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    // Disabling calls OnDisable (and stops a behaviour's updates and routines); enabling
    // calls OnEnable. Allowed at any time, also from inside the component's own calls.
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // The registered class name ("BoxCollider", "LockDoor"), or "" when unregistered.
    std::string_view className() const;
    const ClassInfo* classInfo() const { return classInfo_; }
    // True if this component's registered class is `name` or derives from it.
    bool IsClass(std::string_view name) const;

protected:
    // Once, when the object is first active after the component was created (for a
    // template, after every field of the whole template has been set).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, at the end-of-frame sweep that destroys it (only if Awake ran).
    virtual void OnDestroy() {}

    // Called by the scene when the component starts or stops being active and enabled.
    virtual void SetLive(bool live);

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool awakened_ = false;
};

}  // namespace engine
