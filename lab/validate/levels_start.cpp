// Nothing may lie within the reach of the car parked on a level's start. It is taken as the car is set down, before the
// countdown has shown the stage's missions and made them count: a ruby there reaches the run's purse but never the
// "Collect rubies" panel, and a heart or a turbo is spent on a car that needs neither.

#include "lab/validate/levels_start.h"
#include <map>

#include "content/levels/object_placer.h"
#include "engine/core/record.h"
#include "engine/scene/find.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/save/progress_levels.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

constexpr float kLoadWithin = 20; // seconds
// The longest car reaches about 3 units from the start, a pickup's own reach less than that: a stage with nothing set
// down nearer is not worth loading.
constexpr float kNearTheStart = 8;      // units
constexpr float kPlayBeginsWithin = 90; // seconds: a boss's entrance, then the countdown

bool IsLying(const CollectibleObject& pickup) {
    return pickup.node().IsActive() && (!pickup.Art_Obj || pickup.Art_Obj->IsActiveSelf());
}

// What lies about as the car is set down on the start.
RefList<CollectibleObject> LyingPickups() {
    RefList<CollectibleObject> lying = FindComponents<CollectibleObject>();
    std::erase_if(lying, [](const Ref<CollectibleObject>& pickup) { return !IsLying(*pickup); });
    return lying;
}

} // namespace

void CheckStartClear(Session& session, const CampaignStage& stage) {
    PrepareSaveAtStage(stage);
    Progress::levels().GetLevel(stage.Pack, stage.Level)->StageCurrent = stage.Stage;
    const Ref<Level_Controller> before = Level_Controller::Instance();
    Game::LoadLevel(stage.Pack, stage.Level);
    const auto hasCar = [&] {
        const Ref<Level_Controller> level = Level_Controller::Instance();
        return level && level != before && level->Player;
    };
    if (!Require(session.RunUntil(hasCar, kLoadWithin), "{}: the player's car never came", stage.Name()))
        return;
    const RefList<CollectibleObject> lying = LyingPickups();
    if (!Require(session.RunUntil([] { return bool(Level_Controller::IsGamePlay); }, kPlayBeginsWithin),
                 "{}: play never began", stage.Name()))
        return;
    int taken = 0;
    for (const Ref<CollectibleObject>& pickup : lying) {
        if (!pickup || IsLying(*pickup))
            continue; // a pickup of another stage's group is cleared away, and that is no taking
        ++taken;
        const Vec3 at = pickup->node().Position();
        Log::Error("{}: the car parked on the start takes the {} at [{:.1f}, {:.1f}]", stage.Name(),
                   EnumName(pickup->TypeObj), at.x, at.z);
    }
    // A ruby taken in the very frame that the car came is gone before it could be seen lying.
    const int rubies = Level_Controller::Instance()->Currency;
    Require(taken > 0 || rubies == 0, "{}: {} rubies were taken before play began", stage.Name(), rubies);
}

namespace {

bool IsNearTheStart(const levels::LevelFile& level, const std::vector<const Json*>& entries) {
    return std::ranges::any_of(entries, [&](const Json* entry) {
        return std::ranges::any_of(levels::ObjectSpots(level, *entry, "objects"),
                                   [&](Vec2 spot) { return Distance(spot, level.Start) < kNearTheStart; });
    });
}

// Whether the stage sets anything down near enough to the start to be taken there, by its file alone.
bool SetsSomethingByTheStart(const std::map<std::string, levels::LevelFile>& files, const CampaignStage& stage) {
    const auto file = files.find(fmt::format("{}_{}", stage.Pack, stage.Level));
    if (file == files.end())
        return true; // a level the rules on files do not know is loaded as it is
    const levels::LevelFile& level = file->second;
    return IsNearTheStart(level, level.Objects) ||
           (stage.Stage < std::ssize(level.Stages) && IsNearTheStart(level, level.Stages[stage.Stage]));
}

void CheckEveryStart(Session& session) {
    Splash_Controller::InitGame(); // the save holds the levels' records from then on
    std::map<std::string, levels::LevelFile> files;
    for (LevelOnFile& level : ReadLevels())
        files.emplace(level.Name, std::move(level.File));
    for (const CampaignStage& stage : CampaignStages()) {
        if (SetsSomethingByTheStart(files, stage))
            CheckStartClear(session, stage);
    }
}

const Registered<Rule> kStartClear("levels/start_clear", {.Check = CheckEveryStart, .Seconds = 7});

} // namespace
} // namespace gm::lab
