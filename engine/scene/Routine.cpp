/*
 * Moves ownership of a coroutine frame between Routine objects and writes each wait into the
 * coroutine's promise, where the scheduler reads it. Every awaiter sets the time, frame and
 * condition together, so nothing of the previous wait is left to hold up the next one.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/Faults.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    Faults::Count();
    try {
        // Rethrown to recover the exception's type; neither handler lets it out, so the coroutine
        // goes on to its final suspend.
        throw;
    } catch (const std::exception& e) {
        LogError("Routine", "a timed routine stopped on an exception: {}", e.what());
    } catch (...) {
        LogError("Routine", "a timed routine stopped on an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.resumeAtTime = Time::time() + seconds;
    // At time 10.0 in frame 600, a wait of 1.5 stores 11.5 and 601.
    p.resumeAtFrame = Time::frameCount() + 1;
    p.resumeWhen = nullptr;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.resumeAtTime = 0.0;
    p.resumeAtFrame = Time::frameCount() + 1;
    p.resumeWhen = nullptr;
}

void WaitUntil::await_suspend(Routine::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.resumeAtTime = 0.0;
    p.resumeAtFrame = Time::frameCount() + 1;
    p.resumeWhen = condition;
}

}  // namespace engine
