#pragma once
// A weak reference to a scene object or component. It reads as none once its target has
// been destroyed (at the end of the frame of the Destroy call), so holders never dangle.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/SceneEntity.h"

namespace engine {

class GameObject;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            entity_ = static_cast<const SceneEntity*>(target)->weak_from_this();
            raw_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once destroyed.
    T* get() const {
        if (!raw_ || entity_.expired()) return nullptr;
        return static_cast<const SceneEntity*>(raw_)->destroyed() ? nullptr : raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    void reset() {
        entity_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<const SceneEntity> entity_;
    T* raw_ = nullptr;
};

}  // namespace engine
