/*
 * Gives level objects one place to ask about the level, so that they need not check for a missing
 * controller, mission list or arrow themselves. Without these, the lookups answer null or false
 * and the orders do nothing, while Ready waits for the controller to exist. ConfiguredStage goes
 * by the saved progress and the configuration instead, so FirstMissionIf does not depend on which
 * missions are active.
 */
#include "gameplay/level/objects/level_access.h"

#include "engine/physics/collider.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/mission_shauts.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_levels.h"

namespace gm::level {

Wait Ready() {
    return Until([] { return bool(Level_Controller::Instance()); });
}

bool IsPlayer(const Collider& collider) {
    return collider.node().HasTag(Tags::kPlayer);
}

Ref<Car_Player> Player() {
    return Level_Controller::Part(&Level_Controller::Player);
}

Ref<Car> CarOf(const Node& node) {
    const auto controller = Level_Controller::Instance();
    Ref<Car> car;
    return controller && controller->TryGetCarByInstanceID(node.InstanceId(), car, true, true, true) ? car : nullptr;
}

const LevelsConfig::Stage* ConfiguredStage() {
    Progress::Levels& map = Progress::levels();
    const auto* saved = map.GetCurrentLevel();
    // With no saved level, info becomes null too, so the test below returns before it reads saved.
    const auto* info = saved ? LevelsConfig::Instance().GetLevelInfo(map.LastLoad_Pack, map.LastLoad_Level) : nullptr;
    // With three stages, indexes 0 to 2 pass, and 3 gives null instead of a read past the end.
    if (!info || saved->StageCurrent < 0 || saved->StageCurrent >= std::ssize(info->Stages))
        return nullptr;
    return &info->Stages[saved->StageCurrent];
}

const LevelsConfig::Mission* FirstMissionIf(Missions_Level::Type type) {
    const LevelsConfig::Stage* stage = ConfiguredStage();
    // Only the front mission is compared: one of this type further down the list gives null.
    const bool matches = stage && !stage->Missions.empty() && stage->Missions.front().MissionType == type;
    return matches ? &stage->Missions.front() : nullptr;
}

bool IsMissionActive(Missions_Level::Type type) {
    const auto missions = Level_Controller::Part(&Level_Controller::Missions);
    return missions && missions->IsActive(type);
}

void CountMission(Missions_Level::Type type, float amount) {
    if (const auto missions = Level_Controller::Part(&Level_Controller::Missions))
        missions->AddMissionCounter(type, amount);
}

void RefreshGuidance() {
    if (const auto arrow = ArrowToTarget::Instance())
        arrow->ReInit();
    if (const auto player = Player(); player && player->missionShauts)
        player->missionShauts->ReInit();
}

} // namespace gm::level
