#pragma once
// The project's layer table: 32 named layers, looked up by name at run time.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr LayerMask kEverything = 0xFFFFFFFFu;

    // The layer's index, or -1 for a name not in the table.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Every layer except the named ones.
    static LayerMask AllExcept(std::initializer_list<std::string_view> names) { return ~GetMask(names); }
    // What ray casts use when no mask is given: everything but "Ignore Raycast".
    static LayerMask DefaultRaycastMask();

    // Whether bodies on these two layers collide (symmetric; all pairs collide by default).
    static bool Collides(int a, int b);
    static void SetCollides(int a, int b, bool collides);

    // Reads {"layers": {"8": "Player", …}, "ignoreCollisions": [["Player", "FPS"], …]}.
    // Returns false (and logs) on a malformed table; the built-in layers stay.
    static bool Load(const nlohmann::json& project);
    static void Define(int layer, std::string name);
    // Only the built-in layers: Default, TransparentFX, Ignore Raycast, Water, UI.
    static void ResetToBuiltIn();

private:
    static std::array<std::string, kCount>& Names();
    static std::array<LayerMask, kCount>& Matrix();
};

}  // namespace engine
