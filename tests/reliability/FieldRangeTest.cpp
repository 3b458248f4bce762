// Values are checked where they are read: out of range, the field is dropped with an error naming
// it, and the component keeps its default.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/resources/TemplateParser.h"
#include "game/main/GameSetup.h"

namespace {

// Each case puts one field on one component of a minimal template and parses it. The classes have
// to be registered first, because the field ranges come with them.
TEST(FieldValues, OutOfRangeValuesAreRefusedByName) {
    game::RegisterAllClasses();
    struct Case {
        const char* type;
        const char* field;
        nlohmann::json value;
        const char* error;  // empty: accepted
    };
    // Several values are legal JSON that would go wrong in a narrower type. 1e39 is above the
    // largest float, about 3.4e38, and 3000000000 would wrap to -1294967296 in a 32-bit int.
    // 3.4e38 still fits a float, so only the field's own range refuses it.
    const Case cases[] = {
        {"RenderSettings", "fogDensity", 0.04, ""},
        {"RenderSettings", "fogDensity", -1,
         "field 'RenderSettings.fogDensity': expected a number from 0 to 10"},
        {"RenderSettings", "fogEnd", 1e308,
         "field 'RenderSettings.fogEnd': expected a number from 0 to 100000"},
        {"Light", "intensity", 3.4e38, "field 'Light.intensity': expected a number from 0 to 1000"},
        {"ParticleSystem", "maxParticles", 1000000000,
         "field 'ParticleSystem.maxParticles': expected a number from 0 to 10000"},
        {"ParticleSystem", "burst", 3000000000u,
         "field 'ParticleSystem.burst': expected a number from 0 to 10000"},
        {"Camera", "depth", 1e39, "field 'Camera.depth': expected a number within float range"},
        {"Camera", "fieldOfView", 0, "field 'Camera.fieldOfView': expected a number from 1 to 179"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        // The braces build an object whose "components" is an array holding one component, with
        // the tested field as its only field.
        const nlohmann::json object = {
            {"name", "Probe"}, {"components", {{{"type", c.type}, {"fields", {{c.field, c.value}}}}}}};
        std::vector<std::string> errors;
        const auto parsed = engine::ParseTemplate(object.dump(), "E/Probe", "Probe.json", errors);
        // A refused field does not refuse the template: parsing still gives a result, just without
        // that field.
        ASSERT_TRUE(parsed.has_value());
        const auto& fields = parsed->root.components.at(0).fields;
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty());
            EXPECT_TRUE(fields.contains(c.field));
            continue;
        }
        // Must stop the test here on a mismatch, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_FALSE(fields.contains(c.field)) << "the default stays";
    }
}

}  // namespace
