#pragma once
// One achievement record, stored with all its fields in the save file.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace game {

struct AchievementClass {
    std::int32_t _ID = 0;            // 0 to 11: completing and merging with the save go by it
    std::int32_t _ID_translate = 0;  // row of VariblesGlobalText naming it
    bool _Completed = false;         // never reset once true
    std::int32_t _ID_translate_Gift = 0;
    std::int32_t _Count = 0;
    std::int32_t _Count_Max = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementClass, _ID, _ID_translate, _Completed, _ID_translate_Gift,
                                                _Count, _Count_Max)

}  // namespace game
