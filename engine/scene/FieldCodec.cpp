/*
 * Checks JSON values before converting them to field types, and turns rotations and object
 * references back into JSON. Readers return false with a message in `error` on a bad value.
 * Vectors and rotations share one float-list reader, while references go through the context,
 * which either resolves a path or, in a check-only pass, leaves the target null.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A JSON number a float field can hold: within float range, so it stays finite once narrowed.
bool FitsFloat(const nlohmann::json& j) {
    // Compared as double, before narrowing: 1e39 is a valid double but exceeds the float maximum
    // of about 3.4e38, so it is refused here.
    return j.is_number() &&
           std::abs(j.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Needs room for `count` floats at `out`. Elements are stored as they pass, so [1, 2, "x"] leaves
// 1 and 2 behind when it fails; use the result only on true.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t count, std::string& error) {
    if (!j.is_array() || j.size() != count) {
        error = "expected a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!FitsFloat(j[i])) {
            error = "expected a list of " + std::to_string(count) + " numbers within float range";
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

bool FieldCodec<bool>::Read(const nlohmann::json& j, bool& out, const FieldContext&, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FieldCodec<int>::Read(const nlohmann::json& j, int& out, const FieldContext&, std::string& error) {
    // Unsigned values are tested as 64-bit unsigned first, since 18446744073709551615 read as
    // signed would wrap to -1 and pass. 3000000000 fails against 2147483647, and 5.0 fails because
    // JSON holds it as a float.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                             : j.is_number_integer() &&
                                                   j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        error = "expected a whole number within 32-bit range";
        return false;
    }
    out = j.get<int>();
    return true;
}

bool FieldCodec<float>::Read(const nlohmann::json& j, float& out, const FieldContext&, std::string& error) {
    if (!FitsFloat(j)) {
        error = "expected a number within float range";
        return false;
    }
    out = j.get<float>();
    return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& j, std::string& out, const FieldContext&,
                                   std::string& error) {
    if (!j.is_string()) {
        error = "expected a string";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool FieldCodec<glm::vec2>::Read(const nlohmann::json& j, glm::vec2& out, const FieldContext&,
                                 std::string& error) {
    // glm stores the components side by side, so the address of x serves as the start of the
    // array.
    return ReadFloats(j, &out.x, 2, error);
}

bool FieldCodec<glm::vec3>::Read(const nlohmann::json& j, glm::vec3& out, const FieldContext&,
                                 std::string& error) {
    return ReadFloats(j, &out.x, 3, error);
}

bool FieldCodec<glm::vec4>::Read(const nlohmann::json& j, glm::vec4& out, const FieldContext&,
                                 std::string& error) {
    return ReadFloats(j, &out.x, 4, error);
}

bool FieldCodec<glm::quat>::Read(const nlohmann::json& j, glm::quat& out, const FieldContext&,
                                 std::string& error) {
    // Read into a temporary, so a malformed list leaves `out` untouched.
    glm::vec3 degrees;
    if (!ReadFloats(j, &degrees.x, 3, error)) return false;
    out = QuatFromEuler(degrees);
    return true;
}

nlohmann::json FieldCodec<glm::quat>::Write(glm::quat q) {
    // One rotation has several Euler forms, so the angles written may differ from those once read.
    const glm::vec3 e = EulerFromQuat(q);
    return {e.x, e.y, e.z};
}

bool ReadObjectRef(const nlohmann::json& j, GameObject*& out, const FieldContext& ctx, std::string& error) {
    // Cleared first, so null data and check-only success both yield a null target with a true
    // result.
    out = nullptr;
    if (j.is_null()) return true;
    const auto it = j.is_object() ? j.find("ref") : j.end();
    if (it == j.end() || !it->is_string()) {
        error = "expected {\"ref\": \"path\"} or null";
        return false;
    }
    // Must follow the shape test and precede Find, which returns null without a resolver and would
    // make each well-formed reference look missing.
    if (ctx.checkOnly()) return true;
    out = ctx.Find(it->get<std::string>());
    if (!out) {
        error = "no object at path \"" + it->get<std::string>() + "\"";
        return false;
    }
    return true;
}

nlohmann::json WriteObjectRef(const GameObject* target) {
    if (!target) return nullptr;
    std::string path = target->name();
    // Climbs to the topmost ancestor, putting each name in front: for Key in Room in House, "Key"
    // becomes "Room/Key", then "House/Room/Key".
    for (const Transform* t = target->transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    // The inner pair starts with a string, so the JSON library builds an object with one key, not
    // a nested array.
    return {{"ref", path}};
}

}  // namespace engine
