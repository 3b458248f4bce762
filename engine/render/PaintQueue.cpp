/*
 * Runs paint jobs on a fixed set of threads sharing one locked queue. Push queues a job and
 * returns its future; each worker loops in Work, taking the oldest job, until the destructor sets
 * stopping_ and joins them.
 */
#include "engine/render/PaintQueue.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {

PaintQueue::PaintQueue(int workers) {
    for (int i = 0; i < std::max(workers, 1); ++i) threads_.emplace_back([this] { Work(); });
}

PaintQueue::~PaintQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::future<std::vector<Image>> PaintQueue::Push(std::function<std::vector<Image>()> job) {
    // The packaged task carries the job's result, or an exception it throws, to the future, so a
    // failing job does not end its worker.
    std::packaged_task<std::vector<Image>()> task(std::move(job));
    std::future<std::vector<Image>> result = task.get_future();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
}

void PaintQueue::Work() {
    for (;;) {
        std::packaged_task<std::vector<Image>()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            task = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so other workers and Push are not held up by a long paint.
        task();
    }
}

int PaintQueue::DefaultWorkers() {
    int processors = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    // A process pinned to a few cores (taskset) sees all of the machine's in hardware_concurrency.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) processors = CPU_COUNT(&set);
#endif
    // With 8 processors this gives 4, with 2 it gives 1; a count of 1, or 0 for unknown, is raised
    // to 1.
    return std::clamp(processors - 1, 1, 4);
}

}  // namespace engine
