#pragma once
// Timed routines: C++20 coroutines that wait game time or frames.
//
//   engine::Routine Blink() {
//       co_await engine::WaitSeconds(1.0f);   // resumes at the first frame at or after +1 s
//       co_await engine::NextFrame();         // resumes in the next frame
//       co_await engine::WaitUntil([&] { return ready; });
//   }
//   StartRoutine(Blink());
//
// A routine belongs to the behaviour that started it and is destroyed with it, so a
// routine body may use the behaviour's members freely: after a wait it only runs again
// while its owner lives and is enabled.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Written by the awaiters, read by the scheduler.
        double resumeAtTime = 0.0;
        std::uint64_t resumeAtFrame = 0;
        std::function<bool()> resumeWhen;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler); this object is empty afterwards.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Waits `seconds` of game time; always at least until the next frame.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
    double seconds;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Checks the condition once per frame, from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
    std::function<bool()> condition;
};

}  // namespace engine
