/*
 * Looks up registered classes, fields and operations by name, and calls an operation on a
 * component. Lookups in a class follow its base chain, and Invoke builds on them.
 */
#include "engine/scene/ClassRegistry.h"

#include "engine/log/Log.h"

namespace engine {

// Starts at the class itself, so a derived field hides a base field of the same name. The pointer
// leads into the `fields` vector, so adding a field to that class later may invalidate it.
const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        for (const FieldInfo& f : c->fields) {
            if (f.name == field) return &f;
        }
    }
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operation) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        for (const OperationInfo& op : c->operations) {
            if (op.name == operation) return &op;
        }
    }
    return nullptr;
}

bool ClassInfo::IsA(std::string_view className) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        if (c->name == className) return true;
    }
    return false;
}

ClassRegistry& ClassRegistry::Global() {
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    // The map is keyed by std::string, hence the temporary copy.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

bool ClassRegistry::Invoke(Component& component, std::string_view operation) const {
    // A component may have no class info; the warning then says "a component".
    const ClassInfo* info = component.classInfo();
    const OperationInfo* op = info ? info->FindOperation(operation) : nullptr;
    if (!op) {
        LogWarning("Scene", "{} has no operation {}", info ? info->name : std::string("a component"), operation);
        return false;
    }
    op->invoke(component);
    return true;
}

}  // namespace engine
