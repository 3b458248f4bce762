#include "engine/json/JsonText.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

using nlohmann::json;

// Builds the value as the library's own DOM builder does, but remembers where and why it stopped
// and stops at the depth limit.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    BoundedBuilder(json& result, int maxDepth) : json_sax_dom_parser(result, false), maxDepth_(maxDepth) {}

    bool start_object(std::size_t size) { return Deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return --depth_, json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth_, json_sax_dom_parser::end_array(); }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        position_ = position;
        why_ = ex.what();
        json_sax_dom_parser::parse_error(position, token, ex);
        return false;
    }

    // Byte offset the parser had reached when it failed; the depth refusal sets it from the input.
    void SetPosition(std::size_t position) { position_ = position; }
    std::size_t position() const { return position_; }
    const std::string& why() const { return why_; }
    bool tooDeep() const { return tooDeep_; }

private:
    bool Deeper() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        why_ = fmt::format("nested deeper than {} levels", maxDepth_);
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t position_ = 0;
    std::string why_;
};

// Where the depth limit was crossed: the byte of the opening bracket one level too deep.
std::size_t TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

std::string Place(std::string_view text, std::size_t position) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

// The library's messages start with "[json.exception.parse_error.101] parse error at line 1, column 2: ";
// the place is given once, in our own words.
std::string Reason(const std::string& what) {
    const std::size_t colon = what.find(": ");
    const std::size_t bracket = what.find("] ");
    if (colon != std::string::npos) return what.substr(colon + 2);
    if (bracket != std::string::npos) return what.substr(bracket + 2);
    return what;
}

}  // namespace

std::optional<json> ParseJsonText(std::string_view text, std::string_view source, std::string& error,
                                  int maxDepth) {
    json result;
    BoundedBuilder builder(result, maxDepth);
    const bool ok =
        json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, false);
    if (ok && !builder.is_errored()) return result;
    // The parser stops just past the token it could not take; point at the token's last character.
    if (builder.tooDeep()) {
        builder.SetPosition(TooDeepAt(text, maxDepth));
    } else if (builder.position() > 0) {
        builder.SetPosition(builder.position() - 1);
    }
    const std::string why = builder.tooDeep() ? builder.why() : "not valid JSON: " + Reason(builder.why());
    error = fmt::format("{}: {}: {}", source, Place(text, builder.position()), why);
    return std::nullopt;
}

std::optional<json> ReadJsonFile(const std::filesystem::path& file, std::string& error, int maxDepth) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJsonText(text.str(), file.string(), error, maxDepth);
}

}  // namespace engine
