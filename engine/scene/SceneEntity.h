#pragma once
// Base of everything a Ref can point at: scene objects and their components.
#include <memory>

namespace engine {

class SceneEntity : public std::enable_shared_from_this<SceneEntity> {
public:
    virtual ~SceneEntity() = default;
    SceneEntity() = default;
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;

    // True once the end-of-frame sweep has destroyed it; a Ref then reads as none.
    bool destroyed() const { return destroyed_; }
    // True from the Destroy call on (the object still acts until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class Scene;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
};

}  // namespace engine
