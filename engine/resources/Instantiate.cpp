/*
 * Turns parsed templates and scenes into live objects in three steps: build the whole tree, apply
 * the queued fields, then call FinishConstruction on the roots. TreeBuilder creates objects and
 * components but only queues field values, because a reference may name an object that is built
 * later. The queue points into the parsed data and at the reference roots, so both must outlive
 * ApplyFields.
 */
#include "engine/resources/Instantiate.h"

#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using nlohmann::json;

// Where the paths of one template's (or the scene file's) references start.
struct ReferenceRoot {
    GameObject* root = nullptr;  // nullptr: paths start at the scene root
    Scene* scene = nullptr;
};

// The callback handed to field readers; `tree` must point to a ReferenceRoot. In a template whose
// root is Door, "" gives Door itself and "Handle/Knob" is searched below it, with nullptr when
// nothing is found. Scene file paths go to Scene::Find instead.
GameObject* ResolvePath(const void* tree, std::string_view path) {
    const auto* refRoot = static_cast<const ReferenceRoot*>(tree);
    if (!refRoot->root) return refRoot->scene->Find(path);
    if (path.empty()) return refRoot->root;
    Transform* t = refRoot->root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

struct PendingFields {
    Ref<Component> component;
    const json* fields;
    const ReferenceRoot* refRoot;
    const std::string* file;
    std::string objectPath;
};

class TreeBuilder {
public:
    explicit TreeBuilder(Scene& scene) : scene_(scene) {}

    // Builds `node` under `parent`; references inside resolve against `refRoot` (nullptr:
    // this node starts a template of its own).
    GameObject& Build(const ObjectData& node, Transform* parent, const ReferenceRoot* refRoot, const std::string& file,
                      int depth) {
        if (!node.instance.empty()) return BuildInstance(node, parent, refRoot, file, depth);
        GameObject& object = scene_.CreateObjectUnderConstruction(node.name.value_or("Object"), parent);
        // Only a template's root arrives without a refRoot. Its children are handed the new one,
        // so their references resolve inside this copy.
        if (!refRoot) refRoot = NewRoot(&object);
        ApplyProperties(node, object);
        AddComponents(node, object, refRoot, file);
        for (const ObjectData& child : node.children) Build(child, &object.transform(), refRoot, file, depth);
        return object;
    }

    // Works in queue order. A template's own values are queued before the overrides of the node
    // that places it, so the override wins when both set one field. Field names the class lacks
    // pass without a message, as the parser has already logged and dropped them.
    void ApplyFields() {
        for (const PendingFields& pending : pending_) {
            Component* component = pending.component.get();
            if (!component || !component->classInfo()) continue;
            const FieldContext ctx{&ResolvePath, pending.refRoot};
            for (const auto& [name, value] : pending.fields->items()) {
                const FieldInfo* field = component->classInfo()->FindField(name);
                std::string error;
                if (field && !field->read(component, value, ctx, error)) {
                    LogError("Resources", "{}: object '{}': field '{}.{}': {}", *pending.file, pending.objectPath,
                             component->className(), name, error);
                }
            }
        }
    }

    const ReferenceRoot* NewRoot(GameObject* root) {
        // Queued entries keep this address. Growth of roots_ moves the unique_ptrs, not the
        // ReferenceRoot objects they own.
        roots_.push_back(std::make_unique<ReferenceRoot>(ReferenceRoot{root, &scene_}));
        return roots_.back().get();
    }

private:
    static constexpr int kMaxNesting = 16;

    // The placed template resolves references against its own root, while the overrides, extra
    // components and children written on this node belong to the surrounding file and use that
    // file's root.
    GameObject& BuildInstance(const ObjectData& node, Transform* parent, const ReferenceRoot* refRoot,
                              const std::string& file, int depth) {
        // Depth counts templates within templates, not children. Loading stops at 16, so a
        // template that places itself ends in a plain object instead of recursing without end.
        const TemplateData* data =
            depth < kMaxNesting ? ResourceStore::Global().LoadTemplate(node.instance) : nullptr;
        if (depth >= kMaxNesting) {
            LogError("Resources", "{}: \"{}\" nests templates more than {} deep", file, node.instance, kMaxNesting);
        }
        // Without template data a bare object takes the instance's place, named by the node or
        // else by the instance path, so the node's own children and components still have
        // somewhere to go.
        GameObject& object = data ? Build(data->root, parent, nullptr, data->file, depth + 1)
                                  : scene_.CreateObjectUnderConstruction(node.name.value_or(node.instance), parent);
        // Comes after the template's own values and sets only what the node gives: a node with a
        // position but no scale moves the copy and keeps the template's scale.
        ApplyProperties(node, object);
        // No outer root means this node is itself the root of a template, so paths start at its
        // object.
        const ReferenceRoot* outer = refRoot ? refRoot : NewRoot(&object);
        for (const auto& [className, fields] : node.overrides.items()) {
            Component* target = object.GetComponentByName(className);
            if (!target) {
                LogError("Resources", "{}: object '{}': the instance of \"{}\" has no {}", file, object.name(),
                         node.instance, className);
                continue;
            }
            pending_.push_back(PendingFields{Ref<Component>(target), &fields, outer, &file, object.name()});
        }
        AddComponents(node, object, outer, file);
        for (const ObjectData& child : node.children) Build(child, &object.transform(), outer, file, depth);
        return object;
    }

    static void ApplyProperties(const ObjectData& node, GameObject& object) {
        if (node.name) object.setName(*node.name);
        if (node.tag) object.setTag(*node.tag);
        if (node.layer) object.setLayer(*node.layer);
        if (node.active) object.SetActive(*node.active);
        Transform& t = object.transform();
        if (node.position) t.setLocalPosition(*node.position);
        if (node.rotation) t.setLocalEulerAngles(*node.rotation);
        if (node.scale) t.setLocalScale(*node.scale);
    }

    void AddComponents(const ObjectData& node, GameObject& object, const ReferenceRoot* refRoot,
                       const std::string& file) {
        for (const ComponentData& data : node.components) {
            Component& component = data.type->create(object);
            component.setEnabled(data.enabled);
            if (!data.fields.empty()) {
                pending_.push_back(PendingFields{Ref<Component>(component), &data.fields, refRoot, &file, object.name()});
            }
        }
    }

    Scene& scene_;
    std::vector<PendingFields> pending_;
    std::vector<std::unique_ptr<ReferenceRoot>> roots_;
};

}  // namespace

GameObject* Instantiate(const TemplateData& data, Scene& scene, Transform* parent) {
    TreeBuilder builder(scene);
    GameObject& root = builder.Build(data.root, parent, nullptr, data.file, 0);
    builder.ApplyFields();
    scene.FinishConstruction(root);
    return &root;
}

GameObject* Instantiate(const TemplateData& data, Scene& scene, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    TreeBuilder builder(scene);
    GameObject& root = builder.Build(data.root, parent, nullptr, data.file, 0);
    // World placement must follow Build, which applied the root's local values, and precede
    // FinishConstruction, so components start at the final place. The template's scale is kept.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    builder.ApplyFields();
    scene.FinishConstruction(root);
    return &root;
}

GameObject* Instantiate(std::string_view path) {
    Scene* scene = Scene::active();
    const TemplateData* data = ResourceStore::Global().LoadTemplate(path);
    return scene && data ? Instantiate(*data, *scene) : nullptr;
}

GameObject* Instantiate(std::string_view path, glm::vec3 position, glm::quat rotation, Transform* parent) {
    Scene* scene = Scene::active();
    const TemplateData* data = ResourceStore::Global().LoadTemplate(path);
    return scene && data ? Instantiate(*data, *scene, position, rotation, parent) : nullptr;
}

void BuildScene(const SceneData& data, Scene& scene) {
    TreeBuilder builder(scene);
    // Shared by all roots of the file, so a field under one root can name an object under another.
    // ApplyFields still reads it, so it must live until then.
    ReferenceRoot sceneRoot{nullptr, &scene};
    std::vector<GameObject*> roots;
    for (const ObjectData& node : data.roots) roots.push_back(&builder.Build(node, nullptr, &sceneRoot, data.file, 0));
    builder.ApplyFields();
    // A separate pass, so that the fields of all roots are set before the first root is finished.
    for (GameObject* root : roots) scene.FinishConstruction(*root);
}

}  // namespace engine
