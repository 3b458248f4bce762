#pragma once
// Read access to one JSON object of a recipe. Any number may be written as
// {"rand": [lo, hi]} and is then drawn afresh each time it is read, which is how
// variants and scattered events come out slightly different. Keys that are never
// read are reported by finish(), so a misspelt key fails the build instead of
// silently changing nothing.
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soundgen/Random.h"

namespace soundgen {

// A recipe mistake; the message names where in the recipe it is.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Params {
public:
    // `where` names the object in error messages, e.g. "layers[2]".
    Params(const nlohmann::json& object, std::string where, Rng& rng);

    bool has(std::string_view key) const;
    double number(std::string_view key, double fallback);
    // Like number(), but the value must lie in [lo, hi].
    double number(std::string_view key, double fallback, double lo, double hi);
    int integer(std::string_view key, int fallback, int lo, int hi);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string_view fallback);
    // A nested object; an absent key gives an empty one.
    Params object(std::string_view key);
    // An array of objects; an absent key gives none.
    std::vector<Params> objects(std::string_view key);
    // An array of numbers (each may be a {"rand": ...}).
    std::vector<double> numbers(std::string_view key);

    // A plain number or a {"rand": [lo, hi]} drawn from `rng`.
    static double Value(const nlohmann::json& value, const std::string& where, Rng& rng);

    const std::string& where() const { return where_; }
    const nlohmann::json& json() const { return *object_; }
    Rng& rng() { return *rng_; }
    // Throws if the object holds a key that nothing read.
    void finish() const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    const nlohmann::json* find(std::string_view key);
    std::string path(std::string_view key) const;

    const nlohmann::json* object_;
    std::string where_;
    Rng* rng_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace soundgen
