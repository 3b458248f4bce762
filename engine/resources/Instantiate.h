#pragma once
// Building scene objects from templates and scene files.
//
// Every object of the tree exists and every field is set before any component's Awake
// runs, so references between objects of one template resolve to the new copies.
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/resources/TemplateData.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// With `parent` the template's root keeps its own local placement below the parent.
GameObject* Instantiate(const TemplateData& data, Scene& scene, Transform* parent = nullptr);
// Puts the root at a world position and rotation.
GameObject* Instantiate(const TemplateData& data, Scene& scene, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
// Loads `path` from the resource store into the active scene; nullptr if either is missing.
GameObject* Instantiate(std::string_view path);
GameObject* Instantiate(std::string_view path, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);

// Builds every root of a scene file into `scene` (its objects act from the next frame).
void BuildScene(const SceneData& data, Scene& scene);

}  // namespace engine
