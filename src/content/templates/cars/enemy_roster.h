#pragma once

#include <span>
#include <string_view>

#include "content/sounds/sound_paths.h"
#include "engine/math/color.h"
#include "gameplay/game/pool.h"

namespace gm {

// How one kind of alien fights. For scale, the starter car has 100 hit points, bites 40 a second, drives 11 units a
// second, turns 125 degrees a second and weighs 9.
struct EnemyStats {
    std::string_view Name; // of its model
    Pool::Enemy Kind;
    float HitPoints;
    float Bite;  // hit points a second
    float Speed; // units a second
    float Turn;  // degrees a second
    float Mass, Acceleration, Grip;
    float StandOff; // nearer than this to its prey, it only creeps
    int Drops;      // the most resources that it leaves
    sounds::EnemyVoice Voice;
    Color Paint;
};

std::span<const EnemyStats> EnemyRoster();
// Null for a name that is no alien's.
const EnemyStats* FindEnemyStats(std::string_view name);

} // namespace gm
