/*
 * Checks the path from a JSON template on disk to live objects in a scene: ResourceStore loads the
 * data, Instantiate builds objects from it, and two small behaviours registered by name receive
 * the field values. The fixture registers those classes, points the assets root at the test data
 * and empties the global store before a test loads anything. The good templates are checked for
 * references, overrides and values. The malformed ones are written to a temporary folder and
 * judged by the logged message and by whether a template still comes back.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Layers.h"

namespace {

// Serves as the target of a component reference, so a template can point at a behaviour and not
// only at an object.
class Bulb : public engine::Behaviour {
public:
    float _power = 0.0f;
};

// Has one field of each kind the templates fill: object reference, component reference, list,
// number and text. The 1.0 given to _power differs from the values the tests expect, so a field
// that was never filled shows up.
class Switch : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _target;
    engine::Ref<Bulb> _bulb;
    std::vector<std::string> _keys;
    float _power = 1.0f;
    std::string _spawn;
    bool targetSetAtAwake = false;
    int toggles = 0;
    void _Toggle() { ++toggles; }

protected:
    // Records whether the reference was already there when Awake ran; by the time a test looks at
    // _target it could have been filled later.
    void Awake() override { targetSetAtAwake = static_cast<bool>(_target); }
};

// Runs for every test, since each builds its own fixture, so registering the same names again has
// to work.
void RegisterTestClasses() {
    auto& registry = engine::ClassRegistry::Global();
    registry.Add<Bulb>("Bulb").Field("_power", &Bulb::_power);
    registry.Add<Switch>("Switch")
        .Field("_target", &Switch::_target)
        .Field("_bulb", &Switch::_bulb)
        .Field("_keys", &Switch::_keys)
        .Field("_power", &Switch::_power)
        .Field("_spawn", &Switch::_spawn)
        .Operation("_Toggle", &Switch::_Toggle);
}

// The assets root, the store and the registry are global, so the constructor sets up all three
// again for each test.
class Templates : public ::testing::Test {
protected:
    Templates() {
        RegisterTestClasses();
        engine::SetAssetsRoot(HM_TEST_DATA_DIR);
        // Drops what earlier tests loaded. The check for exactly two disk reads also relies on the
        // count starting from zero here.
        engine::ResourceStore::Global().Clear();
    }
    ~Templates() override { engine::ResourceStore::Global().Clear(); }
    engine::Engine engine;
    // Declared after engine because it is initialised from it; swapping the two would use the
    // engine before it is built.
    engine::Scene& scene = engine.NewEmptyScene("Test");
};

TEST_F(Templates, InternalReferencesPointIntoEachNewCopyAndAreSetBeforeAwake) {
    // The path has a Cyrillic capital Es in place of the Latin C.
    const engine::TemplateData* data = engine::ResourceStore::Global().LoadTemplate("T/MolotovСocktail");
    ASSERT_NE(data, nullptr);
    // The quaternion is given w first, so (1, 0, 0, 0) is no rotation.
    engine::GameObject* a = engine::Instantiate(*data, scene, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    // A second copy from the same data: with only one, a reference shared between copies would go
    // unnoticed.
    engine::GameObject* b = engine::Instantiate(*data, scene);
    ASSERT_TRUE(a && b);
    auto* switchA = a->GetComponent<Switch>();
    auto* switchB = b->GetComponent<Switch>();
    ASSERT_TRUE(switchA && switchB);
    // Each copy must point at its own Wick. A reference kept in the template, or left on the first
    // copy, would fail one of these two lines.
    EXPECT_EQ(switchA->_target.get(), &a->transform().Find("Wick")->gameObject());
    EXPECT_EQ(switchB->_target.get(), &b->transform().Find("Wick")->gameObject());
    // A component reference resolves to the Bulb on the named object, here two levels down.
    EXPECT_EQ(switchA->_bulb.get(), a->transform().Find("Wick/Flame")->gameObject().GetComponent<Bulb>());
    EXPECT_TRUE(switchA->targetSetAtAwake);
    // The Cyrillic entry shows that text outside ASCII comes through the JSON unchanged.
    EXPECT_EQ(switchA->_keys, (std::vector<std::string>{"KeyOld", "Ключ"}));
    EXPECT_FLOAT_EQ(switchA->_power, 2.5f);
    EXPECT_EQ(switchA->_spawn, "T/Spark");
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a->layer(), engine::Layers::NameToLayer("Ignore Raycast"));
    // Find must also reach an object that is switched off, or this line would follow a null
    // pointer.
    EXPECT_FALSE(a->transform().Find("Wick/Hidden")->gameObject().activeSelf());
    EXPECT_TRUE(engine::ClassRegistry::Global().Invoke(*switchA, "_Toggle"));
    EXPECT_EQ(switchA->toggles, 1);
}

TEST_F(Templates, AnInstanceNodePlacesAnotherTemplateWithOverrides) {
    const engine::TemplateData* data = engine::ResourceStore::Global().LoadTemplate("T/Shelf");
    ASSERT_NE(data, nullptr);
    engine::GameObject* shelf = engine::Instantiate(*data, scene);
    engine::Transform* bottle = shelf->transform().Find("Bottle");
    ASSERT_NE(bottle, nullptr);
    auto* s = bottle->gameObject().GetComponent<Switch>();
    ASSERT_NE(s, nullptr);
    // The template's own power is 2.5 in the test above when it is placed directly.
    EXPECT_FLOAT_EQ(s->_power, 9.0f) << "the override wins over the template's value";
    // The reference is resolved from the placed template's root, not from the shelf's.
    EXPECT_EQ(s->_target.get(), &bottle->Find("Wick")->gameObject()) << "inner references stay inner";
    // The position is relative to the shelf, its parent.
    EXPECT_EQ(bottle->localPosition(), glm::vec3(0, 1, 0));
}

TEST_F(Templates, AMissingPathReturnsNoneAndIsAskedAgainNextTime) {
    engine::LogCapture log;
    auto& store = engine::ResourceStore::Global();
    EXPECT_EQ(store.LoadTemplate("T/Nothing"), nullptr);
    EXPECT_EQ(store.LoadTemplate("T/Nothing"), nullptr);
    // Two requests, two reads: a miss is not remembered, so a file added later can be found.
    // Checked before the refused path below, which is no part of this count.
    EXPECT_EQ(store.diskReadCount(), 2u);
    EXPECT_TRUE(log.contains("no template at \"T/Nothing\""));
    // A path that climbs out of the resources folder is turned down with its own message, not
    // reported as a missing template.
    EXPECT_EQ(store.LoadTemplate("../etc/passwd"), nullptr);
    EXPECT_TRUE(log.contains("refused resource path"));
}

// One malformed template: the name becomes both the file name and the test's name, and the text is
// written to disk as it stands.
struct BadFile {
    const char* name;
    const char* text;
    const char* expectedMessage;
    bool loads;  // whether the rest of the template still loads
};

// GoogleTest finds this by argument lookup and prints the case name; otherwise it would print the
// raw bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class MalformedTemplates : public Templates, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedTemplates, GiveOneErrorNamingFileObjectAndField) {
    const BadFile& bad = GetParam();
    // The process id keeps test programs running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("hm-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "resources" / "Bad");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load below.
    std::ofstream(dir / "resources" / "Bad" / (std::string(bad.name) + ".json")) << bad.text;
    // Overrides the root set by the fixture; the next fixture's constructor sets it back.
    engine::SetAssetsRoot(dir);

    engine::LogCapture log;
    const engine::TemplateData* data = engine::ResourceStore::Global().LoadTemplate(std::string("Bad/") + bad.name);
    // Some mistakes can show only when objects are built, such as a reference to a missing path,
    // so the log is read after both steps.
    if (data) engine::Instantiate(*data, scene);
    // Null is expected only where there is no usable root node; a bad field or component leaves
    // the rest of the template loaded.
    EXPECT_EQ(data != nullptr, bad.loads);
    EXPECT_TRUE(log.contains(bad.expectedMessage)) << "log had: " << (log.messages().empty() ? "" : log.messages()[0]);
    if (bad.loads) {
        EXPECT_TRUE(log.contains(std::string("Bad/") + bad.name + ".json")) << "the file is named";
    }
    std::filesystem::remove_all(dir);
}

// The messages must name the object, the field or both. List items are counted from zero: in ["a",
// 2] the number is item 1. The last argument turns each case name into part of the test's name, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTemplates,
    ::testing::Values(
        BadFile{"NotJson", "{\"name\": \"X\", ", "not valid JSON", false},
        BadFile{"UnknownClass", R"({"name": "Lamp", "components": [{"type": "Nope"}]})",
                "object 'Lamp': unknown class 'Nope'", true},
        BadFile{"WrongType", R"({"name": "Lamp", "components": [{"type": "Switch", "fields": {"_power": "high"}}]})",
                "object 'Lamp': field 'Switch._power': expected a number", true},
        BadFile{"UnknownField", R"({"name": "Lamp", "components": [{"type": "Switch", "fields": {"_pwr": 1}}]})",
                "field 'Switch._pwr': the class has no such field", true},
        BadFile{"BadList", R"({"name": "Lamp", "components": [{"type": "Switch", "fields": {"_keys": ["a", 2]}}]})",
                "field 'Switch._keys': item 1: expected a string", true},
        BadFile{"DanglingRef",
                R"({"name": "Lamp", "components": [{"type": "Switch", "fields": {"_target": {"ref": "Gone"}}}]})",
                "field 'Switch._target': no object at path \"Gone\"", true},
        BadFile{"BadPosition", R"({"name": "Lamp", "position": [1, 2]})",
                "object 'Lamp': \"position\": expected a list of 3 numbers", true},
        BadFile{"UnknownLayer", R"({"name": "Lamp", "layer": "Nowhere"})", "unknown layer \"Nowhere\"", true},
        BadFile{"NotANode", R"([1, 2, 3])", "a child must be an object node", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
