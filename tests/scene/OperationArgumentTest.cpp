// Operations that take one argument bound in data: the value reaches the operation when it
// fits the parameter's field type, and a mismatch calls nothing.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace {

// Each operation appends its name and the value it got to one string, so a test sees which one ran
// and with what.
struct Receiver : engine::Behaviour {
    std::string calls;
    void Named(std::string name) { calls += "name:" + name + " "; }
    void Counted(int count) { calls += "count:" + std::to_string(count) + " "; }
    void Pointed(engine::Ref<engine::GameObject> at) {
        // An empty reference is written as "none" and not followed.
        calls += "object:" + (at ? at->name() : "none") + " ";
    }
    void Plain() { calls += "plain "; }
};

// Initialising this constant registers the class before the tests run; the value itself carries
// nothing.
const bool kRegistered = [] {
    engine::ClassRegistry::Global()
        .Add<Receiver>("ArgumentReceiver")
        .Operation("Named", &Receiver::Named)
        .Operation("Counted", &Receiver::Counted)
        .Operation("Pointed", &Receiver::Pointed)
        .Operation("Plain", &Receiver::Plain);
    return true;
}();

// Wraps a plain value as a bound argument: no object reference, the JSON value, and the flag that
// says an argument was given. A default-made argument leaves that flag unset.
engine::OperationArgument Value(nlohmann::json v) {
    return {nullptr, std::move(v), true};
}

TEST(OperationArgument, BoundValuesReachTheOperationOnlyWhenTheyFit) {
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Args");
    auto& receiver = scene.CreateObject("R").AddComponent<Receiver>();
    engine::GameObject& button = scene.CreateObject("Button");
    // The other kind of argument: an object reference with a null JSON value.
    const engine::OperationArgument object{engine::Ref<engine::GameObject>(button), nullptr, true};
    struct Case {
        const char* operation;
        engine::OperationArgument argument;
        bool called;
        std::string calls;
    };
    // An operation without parameters runs and ignores what was bound. One that takes a parameter
    // is refused when nothing is bound, when the JSON type differs (7 for a string), or when an
    // object and a plain value are swapped: the text "Button" is not looked up as an object name.
    const Case cases[] = {
        {"Named", Value("Idle"), true, "name:Idle "},
        {"Counted", Value(3), true, "count:3 "},
        {"Pointed", object, true, "object:Button "},
        {"Plain", Value("ignored"), true, "plain "},
        {"Named", {}, false, ""},
        {"Named", Value(7), false, ""},
        {"Named", object, false, ""},
        {"Pointed", Value("Button"), false, ""},
    };
    for (const Case& c : cases) {
        // The receiver is shared by all cases, so its record is emptied before each one.
        receiver.calls.clear();
        // The result and the record are checked together: a refusal must return false and also
        // leave the operation uncalled.
        EXPECT_EQ(engine::ClassRegistry::Global().Invoke(receiver, c.operation, c.argument), c.called)
            << c.operation;
        EXPECT_EQ(receiver.calls, c.calls) << c.operation;
    }
}

}  // namespace
