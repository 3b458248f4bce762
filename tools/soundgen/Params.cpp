/*
 * Wraps one JSON object and keeps a record of the keys read from it. The typed readers go through
 * find(), which makes that record, and finish() later compares it with the keys present. Nested
 * readers extend the path used in error messages and share the parent's generator, but keep their
 * own record, so each needs its own finish().
 */
#include "tools/soundgen/Params.h"

#include <fmt/format.h>

namespace soundgen {

namespace {
const nlohmann::json& EmptyObject() {
    // Static because Params keeps a pointer to its object, which must stay valid after object()
    // returns.
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

// Stores pointers to the JSON and the generator, so both must outlive this reader and those made
// from it.
Params::Params(const nlohmann::json& object, std::string where, Rng& rng)
    : object_(&object), where_(std::move(where)), rng_(&rng) {
    if (!object.is_object()) fail("expected an object");
}

// Does not mark the key as read; a caller that only asks must still read it before finish().
bool Params::has(std::string_view key) const {
    return object_->contains(key);
}

const nlohmann::json* Params::find(std::string_view key) {
    auto it = object_->find(key);
    if (it == object_->end()) return nullptr;
    read_.emplace(key);
    return &*it;
}

std::string Params::path(std::string_view key) const {
    return fmt::format("{}.{}", where_, key);
}

void Params::fail(std::string_view message) const {
    throw RecipeError(fmt::format("{}: {}", where_, message));
}

double Params::Value(const nlohmann::json& value, const std::string& where, Rng& rng) {
    if (value.is_number()) return value.get<double>();
    // Exactly one key is allowed, so an extra one beside "rand" is an error, not ignored.
    if (value.is_object() && value.size() == 1 && value.contains("rand")) {
        const nlohmann::json& span = value["rand"];
        if (span.is_array() && span.size() == 2 && span[0].is_number() && span[1].is_number())
            return rng.range(span[0].get<double>(), span[1].get<double>());
    }
    throw RecipeError(fmt::format("{}: expected a number or {{\"rand\": [lo, hi]}}", where));
}

// An absent key draws nothing, so the generator moves on only for values written as "rand".
double Params::number(std::string_view key, double fallback) {
    const nlohmann::json* value = find(key);
    return value ? Value(*value, path(key), *rng_) : fallback;
}

double Params::number(std::string_view key, double fallback, double lo, double hi) {
    const double value = number(key, fallback);
    // Tests the value after drawing, and the fallback as well. A "rand" span that reaches outside
    // the range fails only when a draw lands there.
    if (value < lo || value > hi) fail(fmt::format("'{}' is {}, must lie in [{}, {}]", key, value, lo, hi));
    return value;
}

int Params::integer(std::string_view key, int fallback, int lo, int hi) {
    const nlohmann::json* value = find(key);
    if (!value) return fallback;
    // A "rand" object is refused here, and so is 3.0, which JSON reading keeps as a floating-point
    // number.
    if (!value->is_number_integer()) fail(fmt::format("'{}' must be a whole number", key));
    const int result = value->get<int>();
    if (result < lo || result > hi)
        fail(fmt::format("'{}' is {}, must lie in [{}, {}]", key, result, lo, hi));
    return result;
}

bool Params::flag(std::string_view key, bool fallback) {
    const nlohmann::json* value = find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) fail(fmt::format("'{}' must be true or false", key));
    return value->get<bool>();
}

std::string Params::text(std::string_view key, std::string_view fallback) {
    const nlohmann::json* value = find(key);
    if (!value) return std::string(fallback);
    if (!value->is_string()) fail(fmt::format("'{}' must be a string", key));
    return value->get<std::string>();
}

Params Params::object(std::string_view key) {
    const nlohmann::json* value = find(key);
    return Params(value ? *value : EmptyObject(), path(key), *rng_);
}

std::vector<Params> Params::objects(std::string_view key) {
    std::vector<Params> result;
    const nlohmann::json* value = find(key);
    if (!value) return result;
    if (!value->is_array()) fail(fmt::format("'{}' must be an array", key));
    // The index goes into the path, so a mistake in the third layer is reported under "layers[2]".
    for (size_t i = 0; i < value->size(); ++i)
        result.emplace_back((*value)[i], fmt::format("{}[{}]", path(key), i), *rng_);
    return result;
}

std::vector<double> Params::numbers(std::string_view key) {
    std::vector<double> result;
    const nlohmann::json* value = find(key);
    if (!value) return result;
    if (!value->is_array()) fail(fmt::format("'{}' must be an array of numbers", key));
    for (size_t i = 0; i < value->size(); ++i)
        result.push_back(Value((*value)[i], fmt::format("{}[{}]", path(key), i), *rng_));
    return result;
}

// Looks only at this object's own keys, and must come after the last read, or valid keys not yet
// read would be reported as unknown.
void Params::finish() const {
    for (const auto& [key, value] : object_->items())
        if (!read_.contains(key)) fail(fmt::format("unknown key '{}'", key));
}

}  // namespace soundgen
