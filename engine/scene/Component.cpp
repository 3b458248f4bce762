/*
 * Stores a component's enabled flag and turns it into OnEnable or OnDisable calls, and answers
 * class queries from its registry entry.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is already stored, so an object that is inactive now applies it when it becomes
    // active.
    if (destroyed_ || !awakened_ || !owner_->activeInHierarchy()) return;
    if (live_ != enabled) SetLive(enabled);
}

void Component::SetLive(bool live) {
    live_ = live;
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

std::string_view Component::className() const { return classInfo_ ? std::string_view(classInfo_->name) : ""; }

bool Component::IsClass(std::string_view name) const { return classInfo_ && classInfo_->IsA(name); }

}  // namespace engine
