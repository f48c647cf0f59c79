#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Car;
class Car_Player;

// What the things placed in a level ask of it.
namespace level {

// co_await level::Ready();
Wait Ready();

bool IsPlayer(const Collider& collider);
// Null outside a level.
Ref<Car_Player> Player();
// The enemy, civil car or player that this node is the root of, or null.
Ref<Car> CarOf(const Node& node);

// The stage as it is configured, also during a box hunt. Null when there is none.
const LevelsConfig::Stage* ConfiguredStage();
// Its first mission, if that is of this type.
const LevelsConfig::Mission* FirstMissionIf(Missions_Level::Type type);
bool IsMissionActive(Missions_Level::Type type);
// Counts only toward a mission that is active.
void CountMission(Missions_Level::Type type, float amount = 1);

// Lets the arrow and the bubble above the car find out what comes next.
void RefreshGuidance();

} // namespace level

} // namespace gm
