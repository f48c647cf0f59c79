/*
 * Derives the panels' ids and captions from two saved numbers, the pack and the level last loaded.
 * These are read anew on each call, so the answers follow as soon as another level is recorded.
 */
#include "gameplay/hud/loaded_level.h"

#include "engine/text/localization.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/save/progress_levels.h"

namespace gm::LoadedLevel {

int Pack() {
    return Progress::levels().LastLoad_Pack;
}

int Level() {
    return Progress::levels().LastLoad_Level;
}

bool IsTutorial() {
    return Pack() == 0 && Level() == 0;
}

std::string Id() {
    return fmt::format("{}_{}", Pack(), Level());
}

std::string ShortName() {
    return MissionsConfig::instance().GetPackSimbol(Pack()) + ToText(Level());
}

std::string Caption() {
    // Tested first, so that pack 0, level 0 is captioned as the tutorial whatever its opening
    // mission is.
    if (IsTutorial())
        return Localize("TUTORIAL");
    const LevelsConfig::Mission& mission = OpeningMission();
    if (mission.MissionType != Missions_Level::Type::BossKilled)
        return Localize("LEVEL") + " " + ShortName();
    const EnemiesConfig::EnemyData* boss = EnemiesConfig::Instance().GetEnemyByType(mission.BossType);
    return Localize("BOSS LEVEL") + " " + Localize(boss ? boss->name : "");
}

const LevelsConfig::Mission& OpeningMission() {
    // Stands in when the config has no such level. It is static because the function returns a
    // reference, which has to outlive the call.
    static const LevelsConfig::Mission kNone;
    const LevelsConfig::LevelClass* level = LevelsConfig::Instance().GetLevelInfo(Pack(), Level());
    return level ? level->Stages.at(0).GetMission(0) : kNone;
}

} // namespace gm::LoadedLevel
