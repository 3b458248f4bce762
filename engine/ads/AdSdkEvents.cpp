#include "engine/ads/AdSdkEvents.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine::ads {
namespace {

struct Pending {
    double dueTime;
    std::uint64_t order;  // callbacks due at the same time run in the order they were posted
    std::function<void()> callback;
};

std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}
std::uint64_t nextOrder = 0;

}  // namespace

void Post(double delaySeconds, std::function<void()> callback) {
    EnsurePump();
    Enqueue(delaySeconds, std::move(callback));
}

void Enqueue(double delaySeconds, std::function<void()> callback) {
    Queue().push_back(Pending{Time::applicationTime() + delaySeconds, nextOrder++, std::move(callback)});
}

void DropPendingForTests() {
    Queue().clear();
}

std::size_t PendingCount() {
    return Queue().size();
}

void LogNetworkCall(std::string_view network, std::string_view what) {
    LogDebug("AdSdk", "{}: {}", network, what);
}

void AdSdkPump::Update(float /*dt*/) {
    // Take the due ones out first: a callback may post more, which wait for a later pass.
    std::vector<Pending> due;
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->dueTime <= Time::applicationTime() + 1e-9) {
            due.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
    });
    for (Pending& p : due) p.callback();
}

void EnsurePump() {
    if (Scene* scene = Scene::active()) scene->system<AdSdkPump>();
}

}  // namespace engine::ads
