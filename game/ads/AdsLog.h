#pragma once
// The advertising and consent code writes its diagnostic lines only in debug builds of a run
// (VariblesGlobal::_DEBUG), under one subsystem prefix.
#include <string_view>

#include "engine/log/Log.h"
#include "game/core/VariblesGlobal.h"

namespace game {

inline void AdsLog(std::string_view line) {
    if (VariblesGlobal::_DEBUG) engine::LogInfo("ADS", "{}", line);
}
inline void AdsLogError(std::string_view line) {
    if (VariblesGlobal::_DEBUG) engine::LogError("ADS", "{}", line);
}

// What every ad request carries: the player's answer to personalised ads.
inline bool NonPersonalizedAds() {
    return VariblesGlobal::AdmobNPA == 1;
}

}  // namespace game
