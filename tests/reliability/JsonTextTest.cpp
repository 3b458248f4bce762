/*
 * Feeds short texts to ParseJsonText and checks that each is either accepted or refused with the
 * file name, the line and column, and the reason. A table drives the single test, with Nested
 * making the texts on either side of the depth limit.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/json/JsonText.h"

namespace {

// Depth 2 gives "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonText, RefusesWhatCannotBeReadSafelyAndSaysWhere) {
    struct Case {
        std::string text;
        const char* place;  // empty: the text is accepted
        const char* why;
    };
    // The limit is exact: 64 levels pass, and the 65th bracket is refused at its own column.
    // Brackets inside a string do not count, even after an escaped quote. For 1e400 the column is
    // that of the number's last character, 14.
    const Case cases[] = {
        {Nested(64), "", ""},
        {Nested(65), "line 1, column 65", "nested deeper than 64 levels"},
        {"[\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\\\"[[\"]", "", ""},
        {"{\n  \"fog\": 1e400\n}", "line 2, column 14", "number overflow"},
        {"{\"a\": 1,\n\"b\": }", "line 2, column 6", "not valid JSON"},
        {"[1] [2]", "line 1, column 5", "not valid JSON"},
        {"", "line 1, column 1", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        const auto parsed = engine::ParseJsonText(c.text, "file.json", error);
        if (*c.place == '\0') {
            EXPECT_TRUE(parsed.has_value()) << error;
            continue;
        }
        EXPECT_FALSE(parsed.has_value());
        EXPECT_TRUE(error.starts_with("file.json: ")) << error;
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
