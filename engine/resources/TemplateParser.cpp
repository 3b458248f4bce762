/*
 * Turns JSON text into a tree of ObjectData nodes, under one root for a template or in a list of
 * roots for a scene. ParseJson gives a document or ends the parse with one message; Node then
 * walks the document depth first and passes components and instance overrides through
 * CheckedFields, which tests them against the class registry. Faults are appended to the caller's
 * error list while the walk goes on, so a returned value can still come with new messages. Classes
 * have to be registered before a file that names them is parsed.
 */
#include "engine/resources/TemplateParser.h"

#include <fmt/format.h>

#include "engine/json/JsonText.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries the file name and the error list through the recursion. Both are references to the
// caller's objects, so a Parser must not outlive the call that made it.
struct Parser {
    const std::string& file;
    std::vector<std::string>& errors;

    // `object` is the path of names down to the faulty node, so a message reads like "door.json:
    // object 'House/Door1': unknown class 'Foo'".
    void Error(const std::string& object, std::string_view message) {
        errors.push_back(fmt::format("{}: object '{}': {}", file, object, message));
    }

    // An absent key and a malformed value both give none, but only the malformed one adds a
    // message. Code that uses the tree therefore sees a bad position as one that was not set.
    std::optional<glm::vec3> Vec3(const json& node, const char* key, const std::string& object) {
        auto it = node.find(key);
        if (it == node.end()) return std::nullopt;
        glm::vec3 v;
        std::string error;
        if (!FieldCodec<glm::vec3>::Read(*it, v, FieldContext{}, error)) {
            Error(object, fmt::format("\"{}\": {}", key, error));
            return std::nullopt;
        }
        return v;
    }

    // Same contract as Vec3, for a type that has a FieldCodec and a default value.
    template <class T>
    std::optional<T> Scalar(const json& node, const char* key, const std::string& object) {
        auto it = node.find(key);
        if (it == node.end()) return std::nullopt;
        T value{};
        std::string error;
        if (!FieldCodec<T>::Read(*it, value, FieldContext{}, error)) {
            Error(object, fmt::format("\"{}\": {}", key, error));
            return std::nullopt;
        }
        return value;
    }

    // Keeps only the fields the class has, with values of the right shape.
    json CheckedFields(const ClassInfo& info, const json& fields, const std::string& object) {
        // Made an object explicitly because a default json is null; a component whose fields are
        // all refused still gets {}.
        json kept = json::object();
        if (!fields.is_object()) {
            Error(object, fmt::format("{}: \"fields\" must be an object", info.name));
            return kept;
        }
        for (const auto& [name, value] : fields.items()) {
            const FieldInfo* field = info.FindField(name);
            if (!field) {
                Error(object, fmt::format("field '{}.{}': the class has no such field", info.name, name));
                continue;
            }
            std::string error;
            // No component exists yet, so the read gets nullptr and serves only as a check: its
            // result and error text are used, and no converted value is kept.
            if (!field->read(nullptr, value, FieldContext{}, error)) {
                Error(object, fmt::format("field '{}.{}': {}", info.name, name, error));
                continue;
            }
            // The raw JSON is stored, so a reference such as {"ref": "Child"} is still an
            // unresolved path in the result.
            kept[name] = value;
        }
        return kept;
    }

    // Components keep their file order, and two of the same class stay two entries. A faulty one
    // is skipped and the rest are still read.
    void Components(const json& node, ObjectData& out, const std::string& object) {
        auto it = node.find("components");
        if (it == node.end()) return;
        if (!it->is_array()) {
            Error(object, "\"components\" must be a list");
            return;
        }
        for (const json& c : *it) {
            // Anything but an object is mapped to c.end(), so a bare string or number is refused
            // by the same test as a missing type, before `type` is dereferenced.
            const auto type = c.is_object() ? c.find("type") : c.end();
            if (type == c.end() || !type->is_string()) {
                Error(object, "a component needs a \"type\" string");
                continue;
            }
            const ClassInfo* info = ClassRegistry::Global().Find(type->get<std::string>());
            if (!info) {
                Error(object, fmt::format("unknown class '{}'", type->get<std::string>()));
                continue;
            }
            ComponentData data;
            data.type = info;
            // A malformed "enabled" is reported and then counts as true; the component itself is
            // kept.
            data.enabled = Scalar<bool>(c, "enabled", object).value_or(true);
            if (auto f = c.find("fields"); f != c.end()) data.fields = CheckedFields(*info, *f, object);
            out.components.push_back(std::move(data));
        }
    }

    // Overrides are keyed by class name, as in {"Axe": {"_someField": 3}}. The class is checked
    // against the registry only, not against the components of the template being placed, which is
    // not loaded here.
    void Overrides(const json& node, ObjectData& out, const std::string& object) {
        auto it = node.find("fields");
        if (it == node.end()) return;
        if (!it->is_object()) {
            Error(object, "\"fields\" of an instance must map class names to fields");
            return;
        }
        for (const auto& [className, fields] : it->items()) {
            const ClassInfo* info = ClassRegistry::Global().Find(className);
            if (!info) {
                Error(object, fmt::format("unknown class '{}'", className));
                continue;
            }
            out.overrides[className] = CheckedFields(*info, fields, object);
        }
    }

    // Returns false only when the node is not an object. Other faults cost just the part they are
    // in, and the node is still used.
    bool Node(const json& node, ObjectData& out, const std::string& parentPath) {
        if (!node.is_object()) {
            Error(parentPath, "a child must be an object node");
            return false;
        }
        // Read first because the path in all later messages contains it; a fault in the name
        // itself is reported under the parent's path.
        out.name = Scalar<std::string>(node, "name", parentPath);
        // "House" and "Door1" give "House/Door1", an unnamed child of "House" gives "House/", and
        // a top node gives just its own name.
        const std::string object = parentPath.empty() ? out.name.value_or("") : parentPath + "/" + out.name.value_or("");
        out.tag = Scalar<std::string>(node, "tag", object);
        if (auto layerName = Scalar<std::string>(node, "layer", object)) {
            const int layer = Layers::NameToLayer(*layerName);
            // A negative number means that no layer has this name; `layer` then stays unset, as if
            // the key were absent.
            if (layer < 0) {
                Error(object, fmt::format("unknown layer \"{}\"", *layerName));
            } else {
                out.layer = layer;
            }
        }
        out.active = Scalar<bool>(node, "active", object);
        out.position = Vec3(node, "position", object);
        out.rotation = Vec3(node, "rotation", object);
        out.scale = Vec3(node, "scale", object);
        // "fields" is read only on a node that has an instance; plain nodes set fields inside
        // their components.
        if (auto instance = Scalar<std::string>(node, "instance", object)) {
            out.instance = *instance;
            Overrides(node, out, object);
        }
        Components(node, out, object);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Error(object, "\"children\" must be a list");
            } else {
                for (const json& child : *it) {
                    ObjectData data;
                    // A refused child leaves no gap, so an index into `children` can differ from
                    // the index in the file.
                    if (Node(child, data, object)) out.children.push_back(std::move(data));
                }
            }
        }
        return true;
    }
};

std::optional<json> ParseJson(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
    std::string error;
    auto parsed = ParseJsonText(text, file, error);
    if (!parsed) errors.push_back(error);
    return parsed;
}

// The walk reads every value by its checked shape; this is the net under a shape the checks missed.
template <class Walk>
auto Guarded(const std::string& file, std::vector<std::string>& errors, Walk walk) -> decltype(walk()) {
    try {
        return walk();
    } catch (const json::exception& e) {
        // Messages gathered before the throw stay in the list, but the partly built tree is lost.
        errors.push_back(fmt::format("{}: {}", file, e.what()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<TemplateData> ParseTemplate(std::string_view text, const std::string& path, const std::string& file,
                                          std::vector<std::string>& errors) {
    auto j = ParseJson(text, file, errors);
    if (!j) return std::nullopt;
    return Guarded(file, errors, [&]() -> std::optional<TemplateData> {
        TemplateData data{path, file, {}};
        Parser parser{file, errors};
        // With an empty parent path, messages start at the root's own name ("Door/Handle"),
        // whereas a ref in a template leaves the root's name out ("Handle").
        if (!parser.Node(*j, data.root, "")) return std::nullopt;
        return data;
    });
}

std::optional<SceneData> ParseScene(std::string_view text, const std::string& name, const std::string& file,
                                    std::vector<std::string>& errors) {
    auto j = ParseJson(text, file, errors);
    if (!j) return std::nullopt;
    // `objects` points into *j, so the document has to stay alive until the walk below is done. An
    // empty list is valid and gives a scene without roots.
    const auto objects = j->is_object() ? j->find("objects") : j->end();
    if (objects == j->end() || !objects->is_array()) {
        errors.push_back(fmt::format("{}: a scene file needs an \"objects\" list", file));
        return std::nullopt;
    }
    return Guarded(file, errors, [&]() -> std::optional<SceneData> {
        SceneData data{name, file, {}};
        Parser parser{file, errors};
        for (const json& node : *objects) {
            ObjectData root;
            if (parser.Node(node, root, "")) data.roots.push_back(std::move(root));
        }
        return data;
    });
}

}  // namespace engine
