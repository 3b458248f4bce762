#pragma once
// The parsed form of a template or scene file, before anything is instantiated.
//
// File format (JSON), one object node:
//   {"name": "Door", "tag": "Untagged", "layer": "Default", "active": true,
//    "position": [0,0,0], "rotation": [0,90,0] (Euler degrees), "scale": [1,1,1],
//    "components": [{"type": "BoxCollider", "enabled": true, "fields": {"size": [1,2,0.1]}}],
//    "children": [ … nodes … ]}
// or a node that places another template, with optional overrides of its root:
//   {"instance": "E/Objects/Axe", "name": "Axe", "position": [1,0,2],
//    "fields": {"Axe": {"_someField": 3}}, "children": [ … ], "components": [ … ]}
// Object references in fields are {"ref": "Child/Grandchild"}: a path below the
// template's root (the root itself is ""), or in a scene file from the scene root
// ("House/Door1").
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

struct ClassInfo;

struct ComponentData {
    const ClassInfo* type = nullptr;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
};

struct ObjectData {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> rotation;  // Euler degrees
    std::optional<glm::vec3> scale;
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;
    // A node that places another template: its path, and field overrides of its root's
    // components by class name.
    std::string instance;
    nlohmann::json overrides = nlohmann::json::object();
};

struct TemplateData {
    std::string path;  // resource path, e.g. "E/Objects/Axe"
    std::string file;  // for messages
    ObjectData root;
};

struct SceneData {
    std::string name;
    std::string file;
    std::vector<ObjectData> roots;
};

}  // namespace engine
