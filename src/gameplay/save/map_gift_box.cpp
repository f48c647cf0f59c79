// The gift box that now and then lies on a completed level of the map.

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

// Counted from when the last box was placed. A player who has run out of boxes does not wait.
int HoursToNextBox(const LevelsConfig& config) {
    if (Progress::game().GiftBoxes.Count() < config.GiftBoxCount_MastActivateOnMap)
        return 0;
    return config.BoxOnMap_LifeTime_Hour + config.BoxOnMap_ToNext_Hour;
}

} // namespace

bool Progress::Levels::IsBoxActivate_onCurrentLevel() const {
    return BoxOnLevel_Active && BoxOnLevel_Pack == LastLoad_Pack && BoxOnLevel_Level == LastLoad_Level;
}

bool Progress::Levels::TryGenerateGiftBoxOnLevel() {
    const LevelsConfig& config = LevelsConfig::Instance();
    if (game().Stars < config.BoxOnMap_StarsToStart)
        return BoxOnLevel_Active;

    if (BoxOnLevel_Pack > 0) {
        // Its whole age, days and all: read as the hour of the day alone, a box left a day would count as new, and a
        // wait of a day or more would never end.
        const int age = static_cast<int>((gm::Game::timeNow() - BoxOnLevel_StartTime).TotalHours());
        if (BoxOnLevel_Active && age < config.BoxOnMap_LifeTime_Hour)
            return true;
        BoxOnLevel_Active = false;
        if (age < HoursToNextBox(config))
            return false;
        BoxOnLevel_Pack = 0;
    }

    const LevelsConfig::PackAndLevel place = GetRandomCompleatedLevel();
    if (place.Pack == 0 && place.Level == 0) {
        Log::Info("FAIL!!!! Create new box On Level! (0, 0)");
    } else {
        GenerateBoxOnLevel(place.Pack, place.Level);
    }
    return BoxOnLevel_Active;
}

LevelsConfig::PackAndLevel Progress::Levels::GetRandomCompleatedLevel() {
    std::vector<LevelsConfig::PackAndLevel> places;
    for (int number = 1; number < Packs.Count(); ++number) {
        const PackClass* pack = GetPack(number);
        if (!pack)
            continue;
        for (const PackClass::LevelClass& level : pack->Levels) {
            const bool justPlayed = number == LastLoad_Pack && level.Level == LastLoad_Level;
            const bool hadLastBox = number == BoxOnLevel_Pack_Last && level.Level == BoxOnLevel_Level_Last;
            if (!level.Complate || level.IsKilledBoss || justPlayed || hadLastBox)
                continue;
            places.push_back({number, level.Level});
        }
    }
    if (places.empty())
        return {0, 0};

    const LevelsConfig::PackAndLevel place = places[Random().Range(0, static_cast<int>(places.size()))];
    BoxOnLevel_Pack_Last = place.Pack;
    BoxOnLevel_Level_Last = place.Level;
    return place;
}

void Progress::Levels::GenerateBoxOnLevel(int pack, int level) {
    using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;
    const LevelsConfig& config = LevelsConfig::Instance();
    const int roll = Random().Range(0, config.BoxOnMap_Percent_Silver + config.BoxOnMap_Percent_Gold);

    BoxOnLevel_Pack = pack;
    BoxOnLevel_Level = level;
    BoxOnLevel_Type = roll <= config.BoxOnMap_Percent_Silver ? Box::Silver : Box::Golden;
    BoxOnLevel_StartTime = gm::Game::timeNow();
    BoxOnLevel_Active = true;
    Log::Info("Create new box On Level! {} || BoxOnLevel_Type {}", level, EnumName(BoxOnLevel_Type));
}

} // namespace gm
