// The level-validation tool on every stage of every level: the targets its missions count, and the enemy cars' tag
// and collider.

#include "content/levels/level_builder.h"
#include "engine/core/strings.h"
#include "gameplay/debug/calc_count_obj.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_levels.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

// The level keeps the saved stage's group of objects, as when that stage is played.
void LoadAtStage(Session& session, const std::string& scene, int pack, int level, int stage) {
    Progress::levels().LastLoad_Pack = pack;
    Progress::levels().LastLoad_Level = level;
    Progress::levels().GetLevel(pack, level)->StageCurrent = stage;
    Scenes::Load(scene);
    session.RunFrames();
}

// On a stage of endless waves whose kills drop rubies, the rubies lying about need not make up the mission.
bool KillsYieldRubies(const LevelsConfig::LevelClass& level, const LevelsConfig::Stage& stage) {
    return stage.GenerationInfinitely && level.EnemiesPercent > 0;
}

void CheckStage(const LevelsConfig::LevelClass& level, const LevelsConfig::Stage& stage) {
    CalcCountObj& tool = Node::Create("tool").Add<CalcCountObj>();
    for (const LevelsConfig::Mission& mission : stage.Missions) {
        const bool isMet = mission.MissionType == Missions_Level::Type::Ruby && KillsYieldRubies(level, stage);
        tool.currentMission = isMet ? nullptr : &mission;
        tool.CalcCountObjAndCheckValid();
    }
    tool.node().DestroyNow();
}

void CheckEveryStage(Session& session) {
    Splash_Controller::InitGame(); // the save holds the levels' records from then on
    for (const std::string& scene : ShareOf(levels::LevelNames())) {
        const std::vector<std::string_view> parts = Split(scene, '_');
        const int pack = ParseInt(parts.front()).value_or(-1);
        const int level = ParseInt(parts.back()).value_or(-1);
        const LevelsConfig::LevelClass* info = LevelsConfig::Instance().GetLevelInfo(pack, level);
        if (!Require(info && Progress::levels().GetLevel(pack, level), "{} is not in the campaign", scene))
            continue;
        for (int stage = 0; stage < std::ssize(info->Stages); ++stage) {
            LoadAtStage(session, scene, pack, level, stage);
            CheckStage(*info, info->Stages[stage]);
        }
    }
}

const Registered<Rule> kCountObjects("levels/count-objects", {.Check = CheckEveryStage, .Parts = 16, .Seconds = 3.5f});

} // namespace
} // namespace gm::lab
