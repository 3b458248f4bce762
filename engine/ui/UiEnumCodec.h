/*
 * Lets template fields of enum type be read and written as names. An enum joins in by specialising
 * UiEnumNames; the concept detects that, and the single FieldCodec specialisation below does the
 * conversion, using the position of a name as the enum's value.
 */
#pragma once
// UI enums in template data are written by name ("MiddleCenter", "ScaleWithScreenSize").
#include <array>
#include <string_view>
#include <type_traits>

#include "engine/scene/FieldCodec.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace engine {

// Declared but not defined, so an enum without a specialisation fails the concept instead of
// getting an empty table. The enumerators must count up from 0 without gaps.
template <class E>
struct UiEnumNames;  // kTypeName and kNames, in the enum's order

template <>
struct UiEnumNames<TextAnchor> {
    static constexpr std::string_view kTypeName = "text anchor";
    static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
};
template <>
struct UiEnumNames<HorizontalOverflow> {
    static constexpr std::string_view kTypeName = "horizontal overflow";
    static constexpr std::array<std::string_view, 2> kNames = {"Wrap", "Overflow"};
};
template <>
struct UiEnumNames<VerticalOverflow> {
    static constexpr std::string_view kTypeName = "vertical overflow";
    static constexpr std::array<std::string_view, 2> kNames = {"Truncate", "Overflow"};
};
template <>
struct UiEnumNames<UiScaleMode> {
    static constexpr std::string_view kTypeName = "scale mode";
    static constexpr std::array<std::string_view, 2> kNames = {"ConstantPixelSize", "ScaleWithScreenSize"};
};

template <>
struct UiEnumNames<SliderDirection> {
    static constexpr std::string_view kTypeName = "slider direction";
    static constexpr std::array<std::string_view, 2> kNames = {"LeftToRight", "RightToLeft"};
};

template <class E>
concept UiNamedEnum = std::is_enum_v<E> && requires {
    UiEnumNames<E>::kNames;
};

// Drops out for types that are not UiNamedEnum, leaving them to other codecs.
template <class E>
struct FieldCodec<E, std::enable_if_t<UiNamedEnum<E>>> {
    static constexpr std::string_view kName = UiEnumNames<E>::kTypeName;
    // Matches the whole name, case included: "MiddleCenter" is entry 4 and becomes value 4.
    // Numbers and unknown names fail with a message, and `out` keeps its old value.
    static bool Read(const nlohmann::json& j, E& out, const FieldContext&, std::string& error) {
        if (j.is_string()) {
            const auto& names = UiEnumNames<E>::kNames;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (j.get<std::string>() == names[i]) {
                    out = static_cast<E>(i);
                    return true;
                }
            }
        }
        error = "expected one of the " + std::string(kName) + " names";
        return false;
    }
    // The inverse of Read. The value indexes the table directly, so it must be one of the named
    // enumerators.
    static nlohmann::json Write(E value) {
        return std::string(UiEnumNames<E>::kNames[static_cast<std::size_t>(value)]);
    }
};

}  // namespace engine
