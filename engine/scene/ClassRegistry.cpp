/*
 * Looks up registered classes and calls their operations on live components. A name or C++ type
 * leads to a ClassInfo, whose searches climb the base links, so inherited fields and operations
 * are found too. Invoke ties this together: component to class, class to operation, operation to
 * the typed call stored at registration.
 */
#include "engine/scene/ClassRegistry.h"

#include "engine/log/Log.h"

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        // The nearest class wins: a derived field hides a base field of the same name. The
        // returned pointer goes into a vector, so registering further fields may invalidate it.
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
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

bool FieldCodec<OperationArgument>::Read(const nlohmann::json& j, OperationArgument& out, const FieldContext& ctx,
                                         std::string& error) {
    OperationArgument argument;
    // Null means unbound. An object fills `object`, anything else fills `value`; ArgumentAs and
    // Write tell the two apart by `value` being null.
    argument.bound = !j.is_null();
    if (j.is_object()) {
        GameObject* target = nullptr;
        if (!ReadObjectRef(j, target, ctx, error)) return false;
        argument.object = Ref<GameObject>(target);
    } else {
        argument.value = j;
    }
    out = std::move(argument);
    return true;
}

nlohmann::json FieldCodec<OperationArgument>::Write(const OperationArgument& v) {
    if (!v.bound) return nullptr;
    return v.value.is_null() ? WriteObjectRef(v.object.get()) : v.value;
}

bool ClassRegistry::Invoke(Component& component, std::string_view operation,
                           const OperationArgument& argument) const {
    const ClassInfo* info = component.classInfo();
    // A component of an unregistered class has null info and ends in the same warning as an
    // unknown operation.
    const OperationInfo* op = info ? info->FindOperation(operation) : nullptr;
    if (!op) {
        LogWarning("Scene", "{} has no operation {}", info ? info->name : std::string("a component"), operation);
        return false;
    }
    std::string error;
    if (!op->invoke(component, argument, error)) {
        LogWarning("Scene", "{}.{}: {}", info->name, operation, error);
        return false;
    }
    return true;
}

}  // namespace engine
