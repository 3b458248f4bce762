/*
 * Routes named events through the single hub held in instance. _Initialization must run before
 * anyone subscribes, because a subscription made without a hub is dropped, not queued.
 */
#include "game/core/EventManager.h"

#include <algorithm>

namespace game {

void EventManager::_Initialization() {
    instance = engine::Ref<EventManager>(*this);
    eventDictionary.clear();
}

void EventManager::Subscribe(const std::string& eventName, const EventCallback& callback) {
    if (EventManager* hub = instance.get()) hub->eventDictionary[eventName].push_back(callback);
}

void EventManager::Unsubscribe(const std::string& eventName, const EventCallback& callback) {
    EventManager* hub = instance.get();
    if (!hub) return;
    auto entry = hub->eventDictionary.find(eventName);
    if (entry == hub->eventDictionary.end()) return;
    auto& list = entry->second;
    auto last = std::find(list.rbegin(), list.rend(), callback);
    // base() points one past a reverse iterator's element, hence the step first: removing A from
    // A, B, A erases index 2.
    if (last != list.rend()) list.erase(std::next(last).base());
}

void EventManager::TriggerEvent(const std::string& eventName) {
    EventManager* hub = instance.get();
    if (!hub) return;
    auto entry = hub->eventDictionary.find(eventName);
    if (entry == hub->eventDictionary.end() || entry->second.empty()) return;
    // Callbacks may change the list while it runs, which would invalidate iteration; one
    // unsubscribed midway still runs this time.
    const std::vector<EventCallback> snapshot = entry->second;
    for (const EventCallback& callback : snapshot) callback();
}

void EventManager::OnDestroy() {
    // A newer hub may already have taken over instance and must stay.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
