#pragma once
// Paints textures (each as its chain of mipmap levels) on worker threads while the caller goes on
// (at a cold start the main thread compiles shaders meanwhile). Jobs start in the order they were
// queued, so what is asked for first is ready first. Jobs must touch nothing shared: no GL, no
// logging.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class PaintQueue {
public:
    // `workers` threads, at least one.
    explicit PaintQueue(int workers);
    // Jobs not started yet are dropped (their futures report a broken promise); running ones finish.
    ~PaintQueue();
    PaintQueue(const PaintQueue&) = delete;
    PaintQueue& operator=(const PaintQueue&) = delete;

    std::future<std::vector<Image>> Push(std::function<std::vector<Image>()> job);

    // One fewer than the processors this process may run on (so the caller keeps one), 1 to 4.
    static int DefaultWorkers();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::vector<Image>()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
