/*
 * Checks the static event hub: callbacks subscribed under a string name run when that name is
 * triggered. The fixture puts one EventManager into a scene and initialises it before a test body
 * runs. Its listeners append their names to one shared log, so a test reads who was called, and in
 * what order, from that vector.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "game/core/EventManager.h"

namespace {

using game::EventCallback;
using game::EventManager;

class Listener : public engine::Behaviour {
public:
    // Points at the fixture's vector. OnEvent dereferences it unchecked, so it must be set before
    // the first raise, as MakeListener does.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // One-shot: OnEvent clears it after use, so a second raise does not subscribe the same
    // listener again.
    Listener* subscribeDuringRaise = nullptr;
    void OnEvent() {
        log->push_back(name);
        if (subscribeDuringRaise) {
            EventManager::Subscribe("E", EventCallback::Bind(*subscribeDuringRaise, &Listener::OnEvent));
            subscribeDuringRaise = nullptr;
        }
    }
};

class EventHub : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, because listeners keep a pointer to
    // it. The scene and hub references below need the engine to exist first.
    std::vector<std::string> log;
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Level");
    EventManager& hub = scene.CreateObject("Bootstrap").AddComponent<EventManager>();

    EventHub() { hub._Initialization(); }
    Listener& MakeListener(const std::string& name) {
        auto& l = scene.CreateObject(name).AddComponent<Listener>();
        l.log = &log;
        l.name = name;
        return l;
    }
    // Builds a new callback on each call, so Unsubscribe must recognise an equal listener and
    // method, not the same object.
    static EventCallback Cb(Listener& l) { return EventCallback::Bind(l, &Listener::OnEvent); }
};

TEST_F(EventHub, RunsCallbacksInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", Cb(b));
    EventManager::Subscribe("E", Cb(a));
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    EventManager::Unsubscribe("E", Cb(a));  // the last occurrence goes
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventHub, AnEmptiedNameDoesNothingAndTakesNewSubscriptions) {
    Listener& a = MakeListener("a");
    EventManager::Subscribe("E", Cb(a));
    EventManager::Unsubscribe("E", Cb(a));
    EventManager::TriggerEvent("E");
    EventManager::TriggerEvent("Unknown");
    EXPECT_TRUE(log.empty());
    EventManager::Subscribe("E", Cb(a));
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventHub, ASubscriptionMadeDuringARaiseCountsFromTheNextRaise) {
    Listener& a = MakeListener("a");
    Listener& late = MakeListener("late");
    a.subscribeDuringRaise = &late;
    EventManager::Subscribe("E", Cb(a));
    // This raise subscribes "late" while E is being run, yet logs only "a"; the next raise adds
    // "a" and "late".
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(EventHub, WithoutAHubEverythingIsIgnoredAndDestroyedSubscribersAreSkipped) {
    Listener& a = MakeListener("a");
    Listener& gone = MakeListener("gone");
    EventManager::Subscribe("E", Cb(a));
    // This subscription is never withdrawn, so the raise below meets a callback whose listener has
    // been destroyed.
    EventManager::Subscribe("E", Cb(gone));
    scene.Destroy(gone.gameObject());
    engine.Frame(1.0f / 60.0f);
    EventManager::TriggerEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));

    scene.Destroy(hub.gameObject());
    engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(EventManager::instance);
    EventManager::Subscribe("E", Cb(a));
    EventManager::TriggerEvent("E");
    // Still the one "a" from the first raise: the listener is alive, but without a hub nothing
    // reaches it.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
