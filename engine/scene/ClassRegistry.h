#pragma once
// Behaviour and component classes by name, with their data fields and their public
// operations, so templates can create and fill them and buttons or animation events can
// call operations by name.
//
//   ClassRegistry::Global().Add<LockDoor>("LockDoor")
//       .Field("_keys", &LockDoor::_keys)
//       .Operation("_Action", &LockDoor::_Action);
//
// An operation may take one argument of a field type (`_ModeGhost(GameObject* img)`,
// `PlayAnimation(std::string)`): the caller's data binds the value (a button's `_argument`,
// an animation event's "argument"), read with the same codec as a field of that type.
//
// Registration is explicit (each subsystem has a Register… function called at start-up);
// registering a name twice keeps the first.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::string_view typeName;
    // Reads a value into `target`; with a check-only context `target` may be null and the
    // value is only checked for shape.
    std::function<bool(Component* target, const nlohmann::json&, const FieldContext&, std::string&)> read;
    std::function<nlohmann::json(const Component&)> write;
};

// The value data binds to an operation's one argument: an object ({"ref": path}, resolved
// when the data is applied) or a plain value (string, number, bool, list). None when unbound.
struct OperationArgument {
    Ref<GameObject> object;
    nlohmann::json value;
    bool bound = false;
};

template <>
struct FieldCodec<OperationArgument> {
    static constexpr std::string_view kName = "argument";
    static bool Read(const nlohmann::json& j, OperationArgument& out, const FieldContext& ctx, std::string& error);
    static nlohmann::json Write(const OperationArgument& v);
};

// Converts a bound argument to the operation's parameter type; false with `error` set when
// the data does not fit it.
template <class V>
bool ArgumentAs(const OperationArgument& argument, V& out, std::string& error) {
    if (!argument.bound) return error = "the operation needs an argument and none is bound", false;
    if constexpr (std::is_same_v<V, Ref<GameObject>>) {
        if (!argument.value.is_null()) return error = "the operation takes an object", false;
        out = argument.object;
        return true;
    } else {
        if (argument.value.is_null()) {
            return error = "the operation takes a " + std::string(FieldCodec<V>::kName) + ", not an object", false;
        }
        return FieldCodec<V>::Read(argument.value, out, FieldContext{}, error);
    }
}

struct OperationInfo {
    std::string name;
    // The argument's field type name; empty for an operation without one.
    std::string_view argumentType;
    // Calls the operation; false (with `error`) when the argument does not fit.
    std::function<bool(Component&, const OperationArgument&, std::string& error)> invoke;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    const ClassInfo* base = nullptr;
    std::function<Component&(GameObject&)> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // Own or inherited.
    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    bool IsA(std::string_view className) const;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo* info) : info_(info) {}

    // `member` may belong to T or to one of its bases.
    template <class V, class Owner>
        requires std::is_base_of_v<Owner, T>
    ClassBuilder& Field(std::string name, V Owner::*member) {
        if (!info_) return *this;
        info_->fields.push_back(FieldInfo{
            std::move(name), FieldCodec<V>::kName,
            [member](Component* c, const nlohmann::json& j, const FieldContext& ctx, std::string& error) {
                V value{};
                if (!FieldCodec<V>::Read(j, value, ctx, error)) return false;
                if (c && !ctx.checkOnly()) static_cast<Owner&>(static_cast<T&>(*c)).*member = std::move(value);
                return true;
            },
            [member](const Component& c) {
                return FieldCodec<V>::Write(static_cast<const Owner&>(static_cast<const T&>(c)).*member);
            }});
        return *this;
    }

    // A number that must lie within [low, high]: a value outside is an error naming the range, and
    // the field keeps its default.
    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> && std::is_arithmetic_v<V> ClassBuilder& Field(std::string name,
                                                                                        V Owner::*member,
                                                                                        V low, V high) {
        Field(std::move(name), member);
        if (!info_) return *this;
        FieldInfo& field = info_->fields.back();
        field.read = [read = std::move(field.read), low, high](Component* c, const nlohmann::json& j,
                                                               const FieldContext& ctx, std::string& error) {
            if (j.is_number() && !(j.get<double>() >= low && j.get<double>() <= high)) {
                error = fmt::format("expected a number from {} to {}", low, high);
                return false;
            }
            return read(c, j, ctx, error);
        };
        return *this;
    }

    template <class R, class Owner>
        requires std::is_base_of_v<Owner, T>
    ClassBuilder& Operation(std::string name, R (Owner::*method)()) {
        if (!info_) return *this;
        info_->operations.push_back(
            OperationInfo{std::move(name), {}, [method](Component& c, const OperationArgument&, std::string&) {
                              (static_cast<Owner&>(static_cast<T&>(c)).*method)();
                              return true;
                          }});
        return *this;
    }

    // One argument, taken by value or by const reference.
    template <class R, class Owner, class A>
        requires std::is_base_of_v<Owner, T>
    ClassBuilder& Operation(std::string name, R (Owner::*method)(A)) {
        using V = std::remove_cvref_t<A>;
        if (!info_) return *this;
        info_->operations.push_back(OperationInfo{
            std::move(name), FieldCodec<V>::kName,
            [method](Component& c, const OperationArgument& argument, std::string& error) {
                V value{};
                if (!ArgumentAs(argument, value, error)) return false;
                (static_cast<Owner&>(static_cast<T&>(c)).*method)(std::move(value));
                return true;
            }});
        return *this;
    }

private:
    ClassInfo* info_;
};

class ClassRegistry {
public:
    static ClassRegistry& Global();

    // Registers T under `name`. `Base` (already registered) lends its fields and operations.
    template <class T, class Base = void>
    ClassBuilder<T> Add(std::string name) {
        if (byName_.count(name)) return ClassBuilder<T>(nullptr);
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->type = typeid(T);
        info->create = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        if constexpr (!std::is_void_v<Base>) {
            info->base = Find(typeid(Base));
            HM_ASSERT(info->base, "register the base class before the classes derived from it");
        }
        ClassInfo* raw = info.get();
        byType_.emplace(raw->type, raw);
        byName_.emplace(std::move(name), std::move(info));
        return ClassBuilder<T>(raw);
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(const std::type_info& type) const;
    // Calls an operation by name on `component`; false (and one log line) if it has none or
    // the argument does not fit it. An argument given to an operation without one is ignored.
    bool Invoke(Component& component, std::string_view operation, const OperationArgument& argument = {}) const;

private:
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> byName_;
    std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace engine
