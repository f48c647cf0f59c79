/*
 * Moves the player through the campaign: finds saved packs, levels and map objects, advances the
 * level last loaded by one stage, and decides which levels are open. CurentLevelComplete hands out
 * a star for each stage until the level is complete, and GiveStar passes it on to the totals,
 * reports and missions. IsUnlockedLevel joins five GetLevelState checks that hold the
 * configuration against the save. The daily bonus methods work on records kept in game().
 */
#include "gameplay/save/progress_levels.h"

#include <algorithm>
#include <cctype>

#include "engine/math/saturating.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"

namespace gm {
namespace {

constexpr int kStarsPerReport = 5;

std::string LowerCase(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only reports them: the garage hands the cars over.
void ReportCarsEarned(int stars) {
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        // Reaching the need exactly is enough: a car that needs 10 stars passes at 10.
        if (car.UnlockType != CarsData::Car::CarUnlockType::ByStars || car.NeedStarsToUnlock > stars)
            continue;
        if (Progress::cars().IsOwned(car.ID))
            continue;
        AnalyticsManager::LogEvent(EventCategoty::cars_owned, EventAction::cars_owned, LowerCase(car.Name));
    }
}

void GiveStar(Progress::Levels::PackClass::LevelClass& level) {
    ++level.StarsCurrent;
    // Saturated, so that the total stops at its limit instead of overflowing.
    AddSaturated(Progress::game().Stars, 1);
    const int stars = Progress::game().Stars;
    // Tested on the raised total, so totals of 5, 10, 15 and so on are reported.
    if (stars % kStarsPerReport == 0) {
        AnalyticsManager::LogEvent(EventCategoty::stars, EventAction::stars, std::to_string(stars));
    }
    GameCenter::OnAddStars(1);
    // Uses the total with this star in it; otherwise a car whose need it just met would be left
    // out.
    ReportCarsEarned(stars);
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::StarsCollect, 1);
    level.IsProgressAnimated = false;
    level.StageNextAnim = true;
}

} // namespace

Progress::Levels::PackClass* Progress::Levels::GetPack(int packNum) {
    return Packs.Find(&PackClass::Pack, packNum);
}

Progress::Levels::PackClass::LevelClass* Progress::Levels::GetLevel(int packNum, int levelNum) {
    PackClass* pack = GetPack(packNum);
    return pack ? pack->Levels.Find(&PackClass::LevelClass::Level, levelNum) : nullptr;
}

Progress::Levels::PackClass::LevelClass* Progress::Levels::GetCurrentLevel() {
    return GetLevel(LastLoad_Pack, LastLoad_Level);
}

Progress::Levels::LockedBlock* Progress::Levels::GetLockedBlockByID(int id) {
    return LockedBlocks.Find(&LockedBlock::ID, id);
}

// Unlike the lookups above, adds a missing record, so the result is not null.
Progress::Levels::UFOInMap* Progress::Levels::GetUFOInMapByID(int id) {
    UFOInMap* ufo = UFOsInMap.Find(&UFOInMap::ID, id);
    return ufo ? ufo : &UFOsInMap.push_back({.ID = id});
}

// Finishes one stage and returns whether it gave a star. With 3 stages, the first two calls move
// StageCurrent to 1 and 2, and the third returns it to 0 and completes the level, for three stars
// in all. Later calls still go round the stages but give none. A level missing from the save or
// the configuration changes nothing.
bool Progress::Levels::CurentLevelComplete() {
    PackClass::LevelClass* level = GetCurrentLevel();
    if (!level)
        return false;
    const auto* configured = LevelsConfig::Instance().GetLevelInfo(LastLoad_Pack, LastLoad_Level);
    if (!configured)
        return false;

    // Read before the advance: the last stage sets Complate further down, and must still earn its
    // star and LevelNextAnim.
    const bool givesStar = !level->Complate;
    // The following levels open after the first stage, not the last, in step with
    // GetLevelState_CompleteLevel. Those absent from the save are skipped.
    if (givesStar && level->StageCurrent == 0) {
        for (const auto& toOpen : configured->LevelsToOpen) {
            if (PackClass::LevelClass* opened = GetLevel(toOpen.Pack, toOpen.Level))
                opened->Locked = false;
        }
    }
    if (givesStar)
        GiveStar(*level);

    const int stageCount = static_cast<int>(configured->Stages.size());
    // At or past the last: a save from a version with more stages may stand beyond it, and would never come round.
    if (++level->StageCurrent >= stageCount) {
        // Back to the first stage, so that a completed level can be played round again.
        level->StageCurrent = 0;
        level->StageMax = stageCount;
        level->Complate = true;
        if (givesStar)
            level->LevelNextAnim = true;
    }
    return givesStar;
}

// A completed or cheat-opened level skips the conditions; any other must meet all of them. The
// saved Locked flag is not read here.
bool Progress::Levels::IsUnlockedLevel(int pack, int level) {
    const PackClass::LevelClass* entry = GetLevel(pack, level);
    if (!entry)
        return false;
    if (entry->Complate || entry->InUnLockedByCheat)
        return true;
    return !GetLevelState_IsLockedComingSoon(pack, level) && GetLevelState_CompleteLevel(pack, level) &&
           GetLevelState_Stars(pack, level) && GetLevelState_Keys(pack, level) &&
           GetLevelState_StackOnRoad(pack, level);
}

// A level missing from the configuration counts as coming soon, which keeps it closed.
bool Progress::Levels::GetLevelState_IsLockedComingSoon(int pack, int level) {
    const auto* configured = LevelsConfig::Instance().GetLevelInfo(pack, level);
    return !configured || configured->IsLocked_ComingSoon;
}

bool Progress::Levels::GetLevelState_CompleteLevel(int pack, int level) {
    const auto openers = LevelsConfig::Instance().GetPackLevelsWhichOpenedPackLevel(pack, level);
    // A level that no other opens passes at once; otherwise one started opener is enough. Complate
    // is tested as well because StageCurrent is 0 again after the last stage.
    return openers.empty() || std::ranges::any_of(openers, [this](const LevelsConfig::PackAndLevel& opener) {
               const PackClass::LevelClass* entry = GetLevel(opener.Pack, opener.Level);
               return entry && (entry->Complate || entry->StageCurrent > 0);
           });
}

bool Progress::Levels::GetLevelState_Stars(int pack, int level) {
    const auto* configured = LevelsConfig::Instance().GetLevelInfo(pack, level);
    // A need of 0 or less means no need at all.
    return configured && (configured->StarsToOpen <= 0 || game().Stars >= configured->StarsToOpen);
}

bool Progress::Levels::GetLevelState_Keys(int pack, int level) {
    const auto* configured = LevelsConfig::Instance().GetLevelInfo(pack, level);
    const PackClass::LevelClass* entry = GetLevel(pack, level);
    if (!configured || !entry)
        return false;
    // A price in either kind of key closes the level until its own flag is set; keys merely held
    // do not count.
    const bool needsKey = configured->GoldKeyToUnlockLevel > 0 || configured->SilverKeyToUnlockLevel > 0;
    return !needsKey || entry->IsUnlockedByKey;
}

bool Progress::Levels::GetLevelState_StackOnRoad(int pack, int level) {
    const auto* configured = LevelsConfig::Instance().GetLevelInfo(pack, level);
    if (!configured)
        return false;
    const LockedBlock* block = GetLockedBlockByID(configured->BlockLevelID);
    // No saved block with that id means that nothing stands in the way.
    return !block || block->IsUnlocked;
}

void Progress::Levels::ChangeToNextRewards_OnRestartDailyBonus() {
    // Days are numbered from 1 by their place in the configured list.
    int dayNumber = 0;
    for (const auto& configured : DailyBonusConfig::Instance().DailyBonusesList) {
        DailyBonusArr* day = game().GetProgressDailyBonusArrByDayNumber(++dayNumber);
        // Passes over a day whose current reward has not been collected, so that it stays on
        // offer: a fresh day has -1 collected against 0 offered.
        if (!day || day->LastIndexCollectedBonus < day->CurrentIndexBonus)
            continue;
        const int lastIndex = static_cast<int>(configured.ListProgressiveDailyBonuses.size()) - 1;
        // Capped at the last reward, which then repeats. With 3 rewards, collected index 1 leads
        // to 2, and collected index 2 gives min(3, 2) = 2 again.
        day->CurrentIndexBonus = std::min(day->LastIndexCollectedBonus + 1, lastIndex);
    }
}

int Progress::Levels::GetCurIndextDailyBonusByDay(int dayNumber) {
    const DailyBonusArr* day = game().GetProgressDailyBonusArrByDayNumber(dayNumber);
    // A day without a record is treated as being at its first reward.
    return day ? day->CurrentIndexBonus : 0;
}

} // namespace gm
