#pragma once
// Moves its object over the scene's navigation mesh towards a destination (see NavCrowd for the
// steering). Its object's colliders follow it as kinematic bodies, so triggers see the agent.
//
// Disabling the component takes the agent off the mesh: it stands still and forgets its path; enabled
// again it stands where its object is and waits for a new destination. Moving the object's transform
// by script moves the agent there and keeps its destination; Warp moves it and drops the path.
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavQuery.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    // False when the agent is off, not on the mesh, or the target is nowhere near the mesh.
    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const;
    // False (the agent stays) when `position` is not near the mesh.
    bool Warp(glm::vec3 position);
    void ResetPath();
    // A path from where the agent stands, without following it; invalid while the agent is off.
    NavPath CalculatePath(glm::vec3 target) const;

    float speed() const { return speed_; }
    void setSpeed(float metresPerSecond);
    float acceleration() const { return acceleration_; }
    float angularSpeed() const { return angularSpeed_; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float metres);
    float radius() const { return radius_; }
    float height() const { return height_; }

    glm::vec3 velocity() const;
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    NavPathStatus pathStatus() const;
    bool isOnNavMesh() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    friend void RegisterNavigationComponents();

    NavAgentParams params() const;
    void applyParams();

    float speed_ = 3.5f;             // m/s
    float acceleration_ = 8.0f;      // m/s^2
    float angularSpeed_ = 120.0f;    // degrees/s
    float stoppingDistance_ = 0.0f;  // metres
    float radius_ = 0.5f;            // metres
    float height_ = 2.0f;            // metres
    int obstacleAvoidanceType_ = 4;  // 0 = none: moves as if alone; any other value avoids the others
    float baseOffset_ = 0.0f;        // object height above the mesh surface, metres
    bool updatePosition_ = true;
    bool updateRotation_ = true;

    NavigationSystem* system_ = nullptr;  // set while registered
    NavAgentId id_;
    glm::vec3 placed_{0.0f};  // transform position the agent last wrote
};

}  // namespace engine
