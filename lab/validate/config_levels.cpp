// Rules on each level by itself: the stages and waves that can be played to their end.

#include "gameplay/config/enemies_config.h"
#include "gameplay/config/missions_config.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Kind = Missions_Level::Type;
using Level = LevelsConfig::LevelClass;
using Stage = LevelsConfig::Stage;

// The one level excused from CheckShape. Its missions, waves and drops are still held to the other
// rules.
constexpr LevelsConfig::PackAndLevel kTutorial{0, 0};

// Relies on the three bosses standing next to each other in the enum: a kind inserted between the
// first and the last would count as a boss too.
bool IsBoss(Pool::Enemy kind) {
    return kind >= Pool::Enemy::Car_Enemy_Boss_01 && kind <= Pool::Enemy::Car_Enemy_Boss_03;
}

// Only the first mission is active at the start, and only these sequences hand on to the next.
void CheckShape(const std::string& name, const Stage& stage) {
    // Collects the kinds in order so that the whole sequence can be compared at once. The stage
    // must have a mission, because the first kind is read without a test; CheckStages sees to that
    // before it calls.
    std::vector<Kind> kinds;
    for (const LevelsConfig::Mission& mission : stage.Missions)
        kinds.push_back(mission.MissionType);
    const Kind first = kinds[0];
    const bool isFinite = !stage.GenerationInfinitely;

    if (first == Kind::none || first == Kind::FindBox_onLevel || first == Kind::SubMission_GoToHelicopter) {
        Log::Error("{} cannot begin with {}", name, EnumName(first));
    } else if (first == Kind::EmemyKilled) {
        // Killing enemies as the opening goal goes with endless generation, whereas the sequences
        // below that end in EmemyKilled or pass through it need a finite one.
        Require(kinds.size() == 1 && !isFinite, "{}: a leading EmemyKilled must stand alone, with GenerationInfinitely",
                name);
    } else if (first == Kind::FindKey || first == Kind::ButtonToFinish) {
        const std::vector airlift{first, Kind::EmemyKilled, Kind::SubMission_GoToHelicopter};
        // Alone, the mission may go with either kind of generation. The longer form must match
        // entirely: FindKey followed by EmemyKilled and nothing else fails, as the helicopter is
        // missing.
        Require(kinds.size() == 1 || (kinds == airlift && isFinite),
                "{}: {} may only be followed by EmemyKilled and SubMission_GoToHelicopter, with finite generation",
                name, EnumName(first));
    } else {
        const std::vector cleanUp{first, Kind::EmemyKilled};
        // All remaining kinds end up here, so DestructObject may stand alone or be followed by
        // EmemyKilled, but not by a third mission.
        Require(kinds.size() == 1 || (kinds == cleanUp && isFinite),
                "{}: {} may only be followed by EmemyKilled, with finite generation", name, EnumName(first));
    }
}

// The count is asked of all kinds, while BossType is looked at only for BossKilled, so other
// missions may leave it unset.
void CheckMission(const std::string& name, const LevelsConfig::Mission& mission, const Level& level) {
    Require(mission.TargetCount > 0, "{}: {} needs a TargetCount", name, EnumName(mission.MissionType));
    if (mission.MissionType != Kind::BossKilled)
        return;
    Require(IsBoss(mission.BossType), "{}: BossType {} is no boss", name, EnumName(mission.BossType));
    // Applies to later stages as well: a second stage that asks for another boss than BossOf gives
    // for the level fails here.
    Require(mission.BossType == BossOf(level), "{}: the pool keeps only the boss of the level's first mission", name);
}

void CheckStages(Session&) {
    ForEachLevel([](LevelsConfig::PackAndLevel place, const Level& level) {
        // The map's "go to stars" looks for a level with fewer than three.
        const int fewest = place.Pack == 0 ? 1 : 3;
        // Pack 0 gets by with one stage, while a level of any other pack needs three.
        Require(std::ssize(level.Stages) >= fewest, "level {} has fewer than {} stages", NameOf(place), fewest);

        for (size_t index = 0; index < level.Stages.size(); ++index) {
            const Stage& stage = level.Stages[index];
            const std::string name = fmt::format("level {} stage {}", NameOf(place), index);
            // An empty stage ends here, since CheckShape reads the first mission; the stages after
            // it are still checked.
            if (!Require(!stage.Missions.empty(), "{} has no mission", name))
                continue;
            // The tutorial's script ends its stage.
            if (place != kTutorial)
                CheckShape(name, stage);
            for (const LevelsConfig::Mission& mission : stage.Missions)
                CheckMission(name, mission, level);
        }
    });
}

void CheckTutorialStage(Session&) {
    // The steps below each depend on the one before: the level, then its second stage (index 1),
    // then the mission. If any is missing, towns is null and the single Require reports it.
    const Level* level = FindLevel({1, 1});
    const bool hasStage = level && level->Stages.size() > 1;
    const auto* towns = hasStage ? level->Stages[1].GetMissionByType(Kind::DestructObject) : nullptr;
    Require(towns && towns->TargetCount == 3, "the tutorial expects stage 1 of level 1_1 to be three DestructObject");
}

void CheckWave(const std::string& name, const LevelsConfig::Wave& wave) {
    // -1 is the lowest value accepted; only what lies below it is refused.
    Require(wave.PointIndex >= -1, "{}: a PointIndex below -1 names no gate", name);
    // A count without a list, or a list without a count, sends nobody, so both are needed.
    Require(wave.EnemyCount > 0 && !wave.Enemies.empty(), "{} sends no enemy", name);
    for (const LevelsConfig::Wave::Enemy& enemy : wave.Enemies) {
        // Shares are checked one by one and no total is asked for. A share of 0 would list an
        // enemy that has no part in the wave.
        Require(enemy.Percent > 0, "{}: {} needs a Percent above 0", name, EnumName(enemy.Type));
        Require(enemy.Type != Pool::Enemy::none && !IsBoss(enemy.Type), "{} cannot send {}", name,
                EnumName(enemy.Type));
    }
}

void CheckWaves(Session&) {
    ForEachLevel([](LevelsConfig::PackAndLevel place, const Level& level) {
        Require(!level.Waves.empty(), "level {} has no wave", NameOf(place));
        Require(level.MaxEnemyOnLevel >= 1, "level {} has no room for an enemy", NameOf(place));
        for (size_t index = 0; index < level.Waves.size(); ++index)
            CheckWave(fmt::format("level {} wave {}", NameOf(place), index), level.Waves[index]);

        Require(!level.ResourcesList.empty(), "level {} drops nothing", NameOf(place));
        for (const LevelsConfig::Resource& drop : level.ResourcesList) {
            // A drop is refused if either half is missing: a kind of none, or a share of 0 or
            // less.
            const bool hasKind = drop.ResourceType != ResourcesCollectibles_Controller::Type::none;
            Require(hasKind && drop.percent > 0, "level {}: a drop needs a kind and a share", NameOf(place));
        }
    });
}

void CheckMissionKinds(Session&) {
    const MissionsConfig& config = MissionsConfig::instance();
    RequireEveryKind(config.Missions, &MissionsConfig::Mission::Type, "Missions");
    for (const MissionsConfig::Mission& mission : config.Missions) {
        // Any other kind would send the player to a finish that no mission counts.
        const bool isAirlift = mission.Type == Kind::SubMission_GoToHelicopter;
        // An equality, so it works both ways: the helicopter mission must have GoToFinish set, and
        // the others must have it unset.
        Require(mission.GoToFinish == isAirlift, "{}: GoToFinish must be {}", EnumName(mission.Type), isAirlift);
    }

    using enum Game::GameState;
    // These four states need an entry of their own; one that is missing is named in the message,
    // and the rest are still looked up.
    for (const Game::GameState state : {None, Map, Garage, LaunchPad})
        Require(FindFirst(config.PreloaderIcos, &MissionsConfig::PreloaderIco::State, state),
                "PreloaderIcos: no entry for {}", EnumName(state));

    const auto& enemies = EnemiesConfig::Instance().enemiesData;
    RequireEveryKind(enemies, &EnemiesConfig::EnemyData::type, "enemiesData");
    // Types and ids are separate keys of the same list: the line above asks for the kinds, and
    // this one keeps two entries from sharing an id.
    RequireUnique(enemies, &EnemiesConfig::EnemyData::id, "enemiesData");
}

// Stages, waves and mission kinds are rules of their own, so each reports under its own name and
// none relies on another having run first.
const Registered<Rule> kStages("config/stages", {CheckStages});
const Registered<Rule> kTutorialStage("config/tutorial-stage", {CheckTutorialStage});
const Registered<Rule> kWaves("config/waves", {CheckWaves});
const Registered<Rule> kMissionKinds("config/mission-kinds", {CheckMissionKinds});

} // namespace
} // namespace gm::lab
