#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Counts the missions of the stage being played.
class Missions_Level : public Component {
public:
    GM_NESTED_ENUM(Type, none, Ruby, EmemyKilled, CheckPoint, ObjMoveDestroy, DestructObject, CivilKilled, FindKey,
                   ButtonToFinish, HelpFriend, BossKilled, FindBox_onLevel, SubMission_GoToHelicopter);
};

} // namespace gm
