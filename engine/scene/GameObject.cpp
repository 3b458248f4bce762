/*
 * Attaches components to an object and keeps their live state in step with whether the object is
 * active. Attach wakes a component at once on an active object; otherwise RefreshActive does so
 * when the object first becomes active. Activity passes down from parent to child, so SetActive
 * changes one flag and recomputes the whole subtree.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(scene), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::shared_ptr<Component> component, const std::type_info& type) {
    HM_ASSERT(!destroyed_, "cannot add a component to a destroyed object");
    Component& c = *component;
    c.owner_ = this;
    c.classInfo_ = ClassRegistry::Global().Find(type);
    components_.push_back(std::move(component));
    if (underConstruction_ || !activeInHierarchy_) return;
    // Set before the call, so an activity change made inside Awake cannot run Awake a second time.
    c.awakened_ = true;
    c.Awake();
    // Awake may have disabled, destroyed or already enabled the component, or switched the object
    // off, so the state is read again here.
    if (c.enabled_ && !c.destroyed_ && activeInHierarchy_ && !c.live_) c.SetLive(true);
}

Component* GameObject::AddComponentByName(std::string_view className) {
    const ClassInfo* info = ClassRegistry::Global().Find(className);
    if (!info) {
        LogError("Scene", "unknown component class \"{}\" on '{}'", className, name_);
        return nullptr;
    }
    return &info->create(*this);
}

Component* GameObject::GetComponentByName(std::string_view className) const {
    for (const auto& c : components_) {
        if (c->IsClass(className)) return c.get();
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    if (destroyed_) return;
    const Transform* parent = transform_.parent();
    const bool active = activeSelf_ && !underConstruction_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active != activeInHierarchy_) {
        activeInHierarchy_ = active;
        // A callback may add or remove components: walk a snapshot.
        const auto snapshot = components_;
        for (const auto& c : snapshot) {
            // If a callback switched the object back, the nested RefreshActive has already dealt
            // with the components, and the rest of this walk is stale.
            if (c->destroyed_ || activeInHierarchy_ != active) continue;
            if (active) {
                if (!c->awakened_) {
                    c->awakened_ = true;
                    c->Awake();
                }
                if (c->enabled_ && !c->live_ && activeInHierarchy_) c->SetLive(true);
            } else if (c->live_) {
                c->SetLive(false);
            }
        }
    }
    const auto children = transform_.children();
    for (Transform* child : children) child->gameObject().RefreshActive();
}

}  // namespace engine
