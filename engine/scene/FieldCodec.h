#pragma once
// How a field value is read from template data and written back for inspection.
// Subsystems add their own types by specialising FieldCodec (a sound clip path, a
// material, …) next to the type.
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Component;

// Resolves object paths while a template or scene is applied. Without a resolver (a
// check at load time) references are checked for shape only.
struct FieldContext {
    // Finds an object by path inside the tree being built; nullptr if absent.
    GameObject* (*resolve)(const void* tree, std::string_view path) = nullptr;
    const void* tree = nullptr;
    bool checkOnly() const { return resolve == nullptr; }
    GameObject* Find(std::string_view path) const { return resolve ? resolve(tree, path) : nullptr; }
};

template <class T, class Enable = void>
struct FieldCodec;  // Read(json, T&, ctx, error) -> bool; Write(const T&) -> json; kName

template <>
struct FieldCodec<bool> {
    static constexpr std::string_view kName = "bool";
    static bool Read(const nlohmann::json& j, bool& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
    static constexpr std::string_view kName = "int";
    static bool Read(const nlohmann::json& j, int& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(int v) { return v; }
};
template <>
struct FieldCodec<float> {
    static constexpr std::string_view kName = "float";
    static bool Read(const nlohmann::json& j, float& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(float v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static constexpr std::string_view kName = "string";
    static bool Read(const nlohmann::json& j, std::string& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<glm::vec2> {
    static constexpr std::string_view kName = "vec2";
    static bool Read(const nlohmann::json& j, glm::vec2& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(glm::vec2 v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<glm::vec3> {
    static constexpr std::string_view kName = "vec3";
    static bool Read(const nlohmann::json& j, glm::vec3& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(glm::vec3 v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<glm::vec4> {
    static constexpr std::string_view kName = "vec4";
    static bool Read(const nlohmann::json& j, glm::vec4& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }
};
// Quaternions are written as Euler degrees [x, y, z] in data.
template <>
struct FieldCodec<glm::quat> {
    static constexpr std::string_view kName = "rotation";
    static bool Read(const nlohmann::json& j, glm::quat& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(glm::quat q);
};

// {"ref": "path/in/tree"} or null.
bool ReadObjectRef(const nlohmann::json& j, GameObject*& out, const FieldContext& ctx, std::string& error);
// Data for a reference: its path below `root` (or the scene root), or null.
nlohmann::json WriteObjectRef(const GameObject* target);

template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr std::string_view kName = "object";
    static bool Read(const nlohmann::json& j, Ref<GameObject>& out, const FieldContext& ctx, std::string& error) {
        GameObject* target = nullptr;
        if (!ReadObjectRef(j, target, ctx, error)) return false;
        out = Ref<GameObject>(target);
        return true;
    }
    static nlohmann::json Write(const Ref<GameObject>& v) { return WriteObjectRef(v.get()); }
};

// A reference to a component: the object path; the component is the first of type T on it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr std::string_view kName = "component";
    static bool Read(const nlohmann::json& j, Ref<T>& out, const FieldContext& ctx, std::string& error) {
        GameObject* target = nullptr;
        if (!ReadObjectRef(j, target, ctx, error)) return false;
        if (!target) {
            out = nullptr;
            return true;
        }
        T* component = FirstOfType(*target);
        if (!component) {
            error = "the referenced object has no component of the field's type";
            return false;
        }
        out = Ref<T>(component);
        return true;
    }
    static nlohmann::json Write(const Ref<T>& v);

private:
    static T* FirstOfType(GameObject& object);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr std::string_view kName = "list";
    static bool Read(const nlohmann::json& j, std::vector<T>& out, const FieldContext& ctx, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Read(j[i], values[i], ctx, error)) {
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json j = nlohmann::json::array();
        for (const T& item : v) j.push_back(FieldCodec<T>::Write(item));
        return j;
    }
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
nlohmann::json FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::Write(const Ref<T>& v) {
    return WriteObjectRef(v ? &v->gameObject() : nullptr);
}
template <class T>
T* FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::FirstOfType(GameObject& object) {
    return object.GetComponent<T>();
}
}  // namespace engine
