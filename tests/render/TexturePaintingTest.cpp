// Painting off the main thread: mipmap levels made on the CPU, and the queue that runs the jobs.
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/PaintQueue.h"

namespace engine {
namespace {

// An odd side rounds down and a side never drops below one: 5 x 3 becomes 2 x 1, then 1 x 1. The
// longer side decides the number of levels, so 8 x 2 has four.
TEST(MipChain, HalvesEachSideDownToOneTexel) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    };
    const Case cases[] = {
        {4, 4, {{4, 4}, {2, 2}, {1, 1}}},
        {8, 2, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{5, 3}, {2, 1}, {1, 1}}},
        {1, 1, {{1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<Image> levels = MipChain(Image(c.width, c.height));
        // Must stop on a mismatch, because the loop below indexes c.sizes by level.
        ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.width << "x" << c.height << " level " << i;
            EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.width << "x" << c.height << " level " << i;
        }
    }
    // An image without pixels gives no levels at all, not one empty level.
    EXPECT_TRUE(MipChain(Image()).empty());
}

TEST(MipChain, EachTexelIsTheMeanOfTheFourAboveIt) {
    // A 2 x 2 checker of black and white in red, a flat green: the next level is mid-grey red.
    Image base(2, 2);
    base.Set(0, 0, {1, 0.5f, 0, 1});
    base.Set(1, 0, {0, 0.5f, 0, 1});
    base.Set(0, 1, {0, 0.5f, 0, 1});
    base.Set(1, 1, {1, 0.5f, 0, 1});
    const std::vector<Image> levels = MipChain(base);
    ASSERT_EQ(levels.size(), 2u);
    // Red is (1 + 0 + 0 + 1) / 4 = 0.5, which falls between two 8-bit steps, hence the tolerance
    // of one step.
    EXPECT_NEAR(levels[1].At(0, 0).r, 0.5f, 1.0f / 255.0f);
    EXPECT_NEAR(levels[1].At(0, 0).g, 0.5f, 1.0f / 255.0f);
    EXPECT_EQ(levels[1].At(0, 0).b, 0.0f);
}

TEST(PaintQueue, OneWorkerRunsJobsInTheOrderQueued) {
    // The jobs hold references to these, so they are declared outside the block and outlive the
    // queue.
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::future<std::vector<Image>>> results;
    {
        PaintQueue queue(1);
        for (int i = 0; i < 6; ++i) {
            // The index is captured by value, since the loop has moved on by the time a job runs.
            // It also sets the image width, which ties each future to its own job.
            results.push_back(queue.Push([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
                return std::vector<Image>{Image(i + 1, 1)};
            }));
        }
        // Waiting for every result inside the block matters: a queue that goes away drops the jobs
        // it has not started.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(results[static_cast<std::size_t>(i)].get().front().width, i + 1);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(PaintQueue, GoingAwayDropsJobsNotStartedAndWaitsForTheRunningOne) {
    std::atomic<int> started = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::future<std::vector<Image>> running, waiting;
    // The release has to come from another thread, because this one is held in the queue's
    // destructor until the running job ends.
    std::thread letGo;
    {
        PaintQueue queue(1);
        running = queue.Push([&] {
            ++started;
            released.wait();
            return std::vector<Image>{Image(1, 1)};
        });
        // The only worker is held in the first job, so this one is still waiting when the queue
        // goes away.
        waiting = queue.Push([&] {
            ++started;
            return std::vector<Image>{};
        });
        while (started == 0) std::this_thread::yield();
        // Let the running job end only once the queue is already going away.
        letGo = std::thread([&] {
            // The pause gives the main thread time to leave the block and enter the destructor
            // before the job is let go.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release.set_value();
        });
    }
    letGo.join();
    EXPECT_EQ(started, 1);
    // The job that was running still delivers its result after the queue is gone.
    EXPECT_EQ(running.get().size(), 1u);
    // Dropping a job breaks its promise, so whoever waits on it gets an exception instead of
    // hanging.
    EXPECT_THROW(waiting.get(), std::future_error);
}

}  // namespace
}  // namespace engine
