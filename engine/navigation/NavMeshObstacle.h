#pragma once
// A box agents may not walk into, carved out of the scene's navigation mesh while its object is active
// and the component enabled (a standing lock, a barricade, flood water). Switching the object off or
// destroying it puts the ground back; moving it moves the hole. Changes show within a few frames: only
// the tiles it touches are rebuilt, a few per frame, and agents whose path crossed them plan again.
//
// The box lies in its object's axes (`center` and `size` scaled by the object's world scale); only its
// turn about the up axis is kept, and a box tipped over carves its upright bounding box. Colliders on
// the object or under it stay out of the bake: the obstacle alone decides where agents may go.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshObstacle : public Component {
public:
    glm::vec3 center() const { return center_; }
    glm::vec3 size() const { return size_; }
    void setCenter(glm::vec3 local) { center_ = local; }
    void setSize(glm::vec3 local) { size_ = local; }

    // The box in world space as its object stands now.
    NavObstacleBox worldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    friend void RegisterNavigationComponents();

    glm::vec3 center_{0.0f};  // local, metres
    glm::vec3 size_{1.0f};    // local full edge lengths, metres

    // Kept by the navigation system.
    NavObstacleBox carved_;                // the box its pieces are cut for
    bool placed_ = false;                  // carved_ is carved, or its pieces wait in toCarve_
    std::vector<NavObstacleBox> toCarve_;  // pieces still waiting for the mesh to take them
    std::vector<std::uint32_t> pieces_;    // pieces carved now
};

}  // namespace engine
