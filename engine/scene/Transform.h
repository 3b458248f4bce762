#pragma once
// Placement of a scene object in its parent's space, and the hierarchy links.
// Rotations are quaternions; Euler angles are degrees, applied Z, then X, then Y
// (roll, pitch, yaw) as first-person games expect.
//
// World placement is cached: reading it costs nothing until this transform or one above it
// changes, which marks it and everything below it stale. worldVersion() counts those changes,
// so a system that mirrors poses (physics) re-reads only what moved.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void setLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        MarkWorldStale();
    }
    void setLocalRotation(glm::quat r) {
        localRotation_ = glm::normalize(r);
        MarkWorldStale();
    }
    void setLocalScale(glm::vec3 s) {
        localScale_ = s;
        MarkWorldStale();
    }
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    // World scale ignoring any shear from rotated, non-uniformly scaled parents.
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 world);
    void setRotation(glm::quat world);
    void setEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

    void Translate(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
    // Rotates by Euler degrees about the object's own axes.
    void Rotate(glm::vec3 degrees);
    // Turns the forward axis towards a world point, keeping `worldUp` up.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents. With worldPositionStays the world placement is kept; otherwise the
    // local values are kept and the world placement moves with the new parent.
    // Not allowed: parenting to itself or to one of its own descendants (asserts).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_[index]; }
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'; nullptr if absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Changes whenever the world placement may have changed (this or a parent moved, turned,
    // scaled or was re-parented). Equal values mean an unchanged world placement.
    std::uint64_t worldVersion() const { return worldVersion_; }

    // Off, every world read walks the parent chain and pose mirrors re-read everything each step:
    // the cost before the cache, for benchmarks that measure what it saves. On by default; may be
    // switched at any time.
    static void SetWorldCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }
    static bool worldCacheEnabled() { return cacheEnabled_; }

private:
    friend class Scene;
    void DetachFromParent();
    // This and every transform below it must recompute their world placement.
    void MarkWorldStale();
    void RefreshWorld() const;
    const Transform& Fresh() const {
        if (stale_) RefreshWorld();
        return *this;
    }

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // The world placement as of the last refresh; stale_ (set on this and everything below it by
    // any change) means it must be recomputed. A fresh transform has fresh ancestors.
    mutable bool stale_ = true;
    mutable bool inverseStale_ = true;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 worldInverse_{1.0f};
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable std::uint64_t worldVersion_ = 0;

    static inline bool cacheEnabled_ = true;
};

// Euler degrees (pitch x, yaw y, roll z) to a rotation and back, Z-X-Y order.
glm::quat QuatFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuat(glm::quat q);

}  // namespace engine
