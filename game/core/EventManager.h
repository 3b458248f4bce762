#pragma once
// The level's named-event hub: callbacks subscribed to a name run, in subscription order,
// each time the name is raised. Lives on the level bootstrap's object and dies with it.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/EventCallback.h"

namespace game {

class EventManager : public engine::Behaviour {
public:
    static inline engine::Ref<EventManager> instance;

    // Entries are never removed once created; their lists may become empty.
    std::map<std::string, std::vector<EventCallback>> eventDictionary;

    void _Initialization();

    // All three act on `instance` and do nothing while there is none.
    static void Subscribe(const std::string& eventName, const EventCallback& callback);
    // Removes the last occurrence of the callback, if any.
    static void Unsubscribe(const std::string& eventName, const EventCallback& callback);
    // Runs the list as it stands when the raise begins; subscriptions made during the raise
    // count from the next one.
    static void TriggerEvent(const std::string& eventName);

protected:
    void OnDestroy() override;
};

}  // namespace game
