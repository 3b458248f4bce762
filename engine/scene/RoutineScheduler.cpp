/*
 * Runs coroutines step by step: Start resumes a new one at once, Tick resumes those whose wait is
 * over, and Stop and StopAll cancel by id or by owner. An entry owns its coroutine handle until
 * Resume, Cancel or the destructor destroys it. Finished and cancelled entries are only marked,
 * and Compact removes them once tickDepth_ shows that no routine body is running.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    // An empty routine gets id 0, which is never a first id because nextId_ counts up from 1.
    if (!handle) return 0;
    entries_.push_back(Entry{handle, &owner, nextId_++});
    // Read the id now: the body may start another routine during Resume, and back() would then be
    // that one.
    const RoutineId id = entries_.back().id;
    Resume(entries_.size() - 1);
    return id;
}

bool RoutineScheduler::Due(const Routine::promise_type& p, double now, std::uint64_t frame) {
    if (frame < p.resumeAtFrame || now < p.resumeAtTime) return false;
    // The condition is called only once both time and frame are reached, then again on each Tick
    // until it returns true.
    return !p.resumeWhen || p.resumeWhen();
}

bool RoutineScheduler::Resume(std::size_t index) {
    entries_[index].running = true;
    // Copied out because a push_back during the body can reallocate entries_.
    Routine::Handle handle = entries_[index].handle;
    ++tickDepth_;
    handle.resume();
    --tickDepth_;
    // The body may have started routines (entries_ may have grown), or stopped its own.
    Entry& entry = entries_[index];
    entry.running = false;
    if (entry.cancelled || handle.done()) {
        handle.destroy();
        entry.handle = {};
        entry.cancelled = true;
        return false;
    }
    return true;
}

void RoutineScheduler::Tick(double now, std::uint64_t frame) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled || !entries_[i].handle) continue;
        if (!Due(entries_[i].handle.promise(), now, frame)) continue;
        Resume(i);
    }
    Compact();
}

void RoutineScheduler::Cancel(Entry& entry) {
    if (entry.cancelled) return;
    entry.cancelled = true;
    // A routine that stops itself is destroyed when it next suspends, not under its own feet.
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) Cancel(e);
    }
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (Entry& e : entries_) {
        if (e.owner == &owner) Cancel(e);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Indices must stay put while any routine is running: Resume re-reads its entry.
    if (tickDepth_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled && !e.handle; }),
                   entries_.end());
}

std::size_t RoutineScheduler::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

}  // namespace engine
