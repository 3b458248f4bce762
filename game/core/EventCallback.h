#pragma once
// A hub callback bound to a behaviour's method. Two callbacks are the same when they name
// the same method of the same behaviour (so unsubscribing finds it); a callback whose
// behaviour has been destroyed does nothing.
#include <array>
#include <cstring>
#include <functional>

#include "engine/scene/Ref.h"

namespace game {

class EventCallback {
public:
    template <class T>
    static EventCallback Bind(T& owner, void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer larger than expected");
        EventCallback callback;
        callback.ownerKey_ = &owner;
        std::memcpy(callback.method_.data(), &method, sizeof(method));
        engine::Ref<T> target(owner);
        callback.call_ = [target, method] {
            if (T* t = target.get()) (t->*method)();
        };
        return callback;
    }

    void operator()() const {
        if (call_) call_();
    }
    bool operator==(const EventCallback& other) const {
        return ownerKey_ == other.ownerKey_ && method_ == other.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* ownerKey_ = nullptr;
    MethodBytes method_{};
    std::function<void()> call_;
};

}  // namespace game
