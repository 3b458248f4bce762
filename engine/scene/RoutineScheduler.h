#pragma once
// Keeps the suspended routines of one scene and resumes them when their wait is over.
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine to its first wait; keeps it if it has not finished.
    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    // Resumes every routine whose wait is over at this game time and frame. Routines
    // started during this call wait for the next one.
    void Tick(double now, std::uint64_t frame);
    std::size_t activeCount() const;

private:
    struct Entry {
        Routine::Handle handle;
        const Behaviour* owner = nullptr;
        RoutineId id = 0;
        bool running = false;
        bool cancelled = false;
    };
    static bool Due(const Routine::promise_type& p, double now, std::uint64_t frame);
    // Resumes entry `index`; returns false when the routine is over and its frame destroyed.
    bool Resume(std::size_t index);
    void Cancel(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int tickDepth_ = 0;
};

}  // namespace engine
