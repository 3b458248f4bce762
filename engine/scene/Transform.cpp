/*
 * Keeps a tree of local placements and derives the world matrix, position, rotation and scale from
 * it. Setters write only local values, after converting world input into the parent's space, and
 * then call MarkWorldStale on the transform and its descendants. The next world read recomputes
 * the cache from the parent chain. Any new code that changes a local value or parent_ must also
 * mark the transform stale, or reads return old values.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

glm::quat QuatFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Acts from right to left: roll about z, then pitch about x, then yaw about y. A yaw of 90
    // alone turns +Z to +X.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(glm::quat q) {
    // Inverse of qy * qx * qz: read pitch from the rotated forward/up axes.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // GLM indexes the column first, so m[2] is the rotated forward axis and its y is minus the
    // sine of the pitch. The clamp keeps rounding from pushing asin out of its domain.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near a pitch of 90 or -90 degrees, yaw and roll turn about the same axis and cannot be
        // told apart, so yaw takes the whole turn. Pitch 90, yaw 30, roll 10 reads back as 90, 20,
        // 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(pitch, yaw, roll));
    for (int i = 0; i < 3; ++i) {
        // Brings angles into 0 up to but not including 360, so -30 becomes 330. A tiny negative
        // angle can round to exactly 360 here, which the next test turns into 0.
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
        if (degrees[i] >= 360.0f) degrees[i] -= 360.0f;
    }
    return degrees;
}

glm::vec3 Transform::localEulerAngles() const {
    return EulerFromQuat(localRotation_);
}
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = QuatFromEuler(degrees);
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    // A stale transform has only stale descendants (reading one refreshes its ancestors first), so
    // the walk stops there.
    if (stale_) return;
    stale_ = true;
    // Counts changes from fresh to stale, not setter calls: three setters with no world read
    // between them raise it once.
    ++worldVersion_;
    for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
    // The same sums as walking the chain on every read, so cached and uncached values agree exactly.
    if (parent_) {
        const Transform& parent = parent_->Fresh();
        world_ = parent.world_ * localMatrix();
        worldPosition_ = glm::vec3(parent.world_ * glm::vec4(localPosition_, 1.0f));
        worldRotation_ = glm::normalize(parent.worldRotation_ * localRotation_);
        // Multiplied axis by axis without regard to rotation, so under a rotated, unevenly scaled
        // parent it is only an approximation.
        worldScale_ = parent.worldScale_ * localScale_;
    } else {
        world_ = localMatrix();
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
    // The inverse is only flagged here and computed when worldToLocalMatrix first needs it.
    inverseStale_ = true;
}

glm::mat4 Transform::localMatrix() const {
    // Built so that a point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

// Each world read below has an uncached form: the parent-chain walk every read once paid, kept
// for benchmarks that measure the cache against it.
glm::mat4 Transform::localToWorldMatrix() const {
    if (!cacheEnabled_) return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
    return Fresh().world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    if (!cacheEnabled_) return glm::inverse(localToWorldMatrix());
    // Must come before the test of inverseStale_, because a refresh sets that flag; the other way
    // round, an outdated inverse could be returned.
    const Transform& fresh = Fresh();
    if (inverseStale_) {
        worldInverse_ = glm::inverse(fresh.world_);
        inverseStale_ = false;
    }
    return worldInverse_;
}

glm::vec3 Transform::position() const {
    if (!cacheEnabled_) return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    return Fresh().worldPosition_;
}

glm::quat Transform::rotation() const {
    if (!cacheEnabled_)
        return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
    return Fresh().worldRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return EulerFromQuat(rotation());
}

glm::vec3 Transform::lossyScale() const {
    if (!cacheEnabled_) return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    return Fresh().worldScale_;
}

void Transform::setPosition(glm::vec3 world) {
    // With an unrotated, unscaled parent at x = 10, a world x of 12 is stored as a local x of 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkWorldStale();
}

void Transform::setRotation(glm::quat world) {
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    MarkWorldStale();
}

void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Rotate(glm::vec3 degrees) {
    // Multiplying on the right turns about the transform's own axes; normalizing stops rounding
    // errors from building up over many calls.
    localRotation_ = glm::normalize(localRotation_ * QuatFromEuler(degrees));
    MarkWorldStale();
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 direction = target - position();
    // A target at the transform's own position gives no direction to normalize, so the rotation
    // stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    // The world is left-handed (x right, y up, z forward), so the LH variant maps +Z to the direction.
    setRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself, which lets SetParent reject itself as parent with the
// same check.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Local values stay, so the world placement may change; SetParent restores it when asked.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    MarkWorldStale();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    HM_ASSERT(!parent || !parent->IsChildOf(*this),
              "a transform cannot become a child of itself or of its own descendant");
    HM_ASSERT(!parent || &parent->gameObject().scene() == &gameObject().scene(),
              "parent and child must belong to the same scene");
    if (parent == parent_) return;
    // Read before detaching, while the old parent still contributes to the world values.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    MarkWorldStale();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides by the size of the parent's scale and then applies its sign: world scale 6 under
        // a parent scale of -2 gives -3. The lower bound keeps a parent scale of 0 from causing a
        // division by zero.
        setLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                      glm::sign(parentScale));
    }
    // Comes after the placement is final, so whatever reacts to the new parent reads the finished
    // values.
    gameObject().OnParentChanged();
}

// An empty path gives this transform itself. At each level the first child with the name is taken
// and never reconsidered: if two children are called "A" and only the second has a "B", "A/B"
// finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
