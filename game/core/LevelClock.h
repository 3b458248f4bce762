#pragma once
// When the running level started on the game clock: the result screen counts the game
// time from here, so time spent in the menus is not part of it.
#include "engine/time/Time.h"

namespace game {

struct LevelClock {
    static inline double startedAt = 0.0;

    static void MarkStart() { startedAt = engine::Time::time(); }
    static double Elapsed() { return engine::Time::time() - startedAt; }
};

}  // namespace game
