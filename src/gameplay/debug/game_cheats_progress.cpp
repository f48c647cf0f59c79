// The cheat rows that change the saved progress.

#include "gameplay/config/levels_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/debug/game_cheat_rows.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/tutorial/map_cinema_marker.h"

namespace gm::cheats {
namespace {

using Box = Progress::Game::GiftBoxesCustomList::Box;
using SavedLevel = Progress::Levels::PackClass::LevelClass;

constexpr int kLotOfResources = 999999;
constexpr int kSomeResources = 99999;
constexpr int kLotOfRubies = 9999999;
constexpr int kManyKeys = 999;
constexpr int kSkippedTutorialStep = 99;

void AddToResources(int amount) {
    // Count gives a reference to the counter that belongs to the resource, so the sum lands in the
    // save itself. The currency and the stars are added separately by the callers that want them.
    for (const PurseCounter resource : kResources)
        Count(Progress::game(), resource) += amount;
}

// The stage serves as the number of stars too: 0 opens a level as not yet played, 1 opens it with
// one stage and one star. Values already there are overwritten, even higher ones.
void OpenLevel(SavedLevel& level, int stage) {
    level.StageCurrent = stage;
    level.Locked = false;
    // Marks the level as opened by a cheat and not by play.
    level.InUnLockedByCheat = true;
    level.StarsCurrent = stage;
}

} // namespace

void ProgressSlot1() {
    Progress::instance().ChangeProgress(1);
}

void ProgressSlot2() {
    Progress::instance().ChangeProgress(2);
}

void ProgressSlot3() {
    Progress::instance().ChangeProgress(3);
}

// Sets the finished flags together with the step, so that the start level, the cocoon scene and
// the players' scene all count as done.
void TutorSkip() {
    Progress::Game& game = Progress::game();
    game.Tutorial_StartLevel_Compleate = true;
    game.Tutorial_StateID = kSkippedTutorialStep;
    game.Tutorial_Cocoon_Cinematic_Compleate = true;
    game.Tutorial_Players_CinematicShowed = true;
}

void GenerateBox() {
    Progress::levels().GenerateBoxOnLevel(2, 2);
}

// Adds 999999 to the currency and to each resource in kResources, and 500 stars, on top of what is
// there.
void ResourcesAndStars() {
    Progress::game().Currency += kLotOfResources;
    AddToResources(kLotOfResources);
    Progress::game().Stars += 500;
}

void OpenLevels() {
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            // The configuration may list a level that the save has no entry for; such a level is
            // passed over and none is created.
            if (SavedLevel* saved = Progress::levels().GetLevel(pack.Pack, level.Level))
                OpenLevel(*saved, 0);
        }
    }
}

// The box and a golden key come together, while AddGoldenBox gives the box alone.
void GoldBoxAndKey() {
    Progress::game().GiftBoxes.Add(Box::Golden);
    Progress::game().GoldenKeys += 1;
}

// A reset empties every list of the save; the repairs of a start fill them again from the configuration, so that the
// panels on screen find what they show.
void ResetProgress() {
    // Must come first: the checks below work on the emptied save, and run before it their repairs
    // would be wiped out.
    Progress::Reset();
    Game& game = Game::Instance();
    Progress::game().CheckConfig();
    game.Check_BuyedCar_Bug();
    game.CheckValidProgress_CarsUpgrades();
    game.CheckValidProgress_CinematicsCount();
    Progress::premShop().CheckCommonItems_Timer();
}

void AddRubies() {
    Progress::game().Currency += kLotOfRubies;
}

void AddResources() {
    AddToResources(kSomeResources);
}

// The earliest date: the week is over at the manager's next look.
void NewWeek() {
    Progress::weeklyMission().TimeStart_Week = DateTime{};
}

// Dates stop at the earliest one, however often this is pressed.
void WeekNextDay() {
    // Moves each mission's start back by 10 hours a press, and leaves the week's own start alone.
    // Three presses make 30 hours, so it takes three to pass a full day.
    for (Progress::WeeklyMission::Mission& mission : Progress::weeklyMission().Missions)
        mission.StartTime = mission.StartTime - TimeSpan::FromHours(10);
}

void CompleteWeek() {
    for (Progress::WeeklyMission::Mission& mission : Progress::weeklyMission().Missions) {
        // The counter is raised along with the flag, so that a completed mission also shows its
        // full target. Missions already complete are simply set again.
        mission.Current = static_cast<float>(mission.Target);
        mission.Compleate = true;
    }
}

void AddGoldenBox() {
    Progress::game().GiftBoxes.Add(Box::Golden);
}

void AddSilverBox() {
    Progress::game().GiftBoxes.Add(Box::Silver);
}

// A switch: a second press restores the former source of the time.
void FlipServerTime() {
    Progress::game().UseDateTimeServer = !Progress::game().UseDateTimeServer;
}

void DailyNextDay() {
    // The date of the last collection goes back one day and the clock stays as it is, so each
    // press adds a day to the time since the bonus.
    DateTime& collected = Progress::game().TimeLastCollected_DailyBonus;
    collected = collected - TimeSpan::FromDays(1);
}

void AddStars50() {
    Progress::game().Stars += 50;
}

void AddStars5() {
    Progress::game().Stars += 5;
}

void SkipShopTime() {
    const int hours = PremiumShopConfig::instance().HoursToResetCommons;
    // Puts the start exactly one reset period into the past. With 24 hours configured, the start
    // becomes this time yesterday, and the whole period has passed.
    Progress::premShop().StartTime = DateTime::UtcNow() - TimeSpan::FromHours(hours);
}

void ShowAllOffers() {
    using Visual = PremiumShopConfig::SpecialOfferAndVisualData;
    const PremiumShopConfig& shop = PremiumShopConfig::instance();
    for (const PremiumShopConfig::SpecOffer& offer : shop.SpecialOffers) {
        const Visual* visual = shop.GetSpecialOfferAndVisualDataByType(offer.TypeSku);
        // Offers with no visual data and those shown by an event are put forward; offers with
        // another kind of visual are left out. The save has the last word through
        // TryAddProgressSpecOffer.
        if (!visual || visual->typeVisual == Visual::TypeVisual::ByEvent)
            Progress::premShop().TryAddProgressSpecOffer(offer.TypeSku);
    }
}

// Outside the map there is no marker, and the last step is skipped.
void OpenCinema() {
    for (Progress::Cinema::Cinematic& cinematic : Progress::cinema().cinematics)
        cinematic.isUnlocked = true;
    // Level 5 of pack 1 gets stage 1 and one star, unlike the levels of OpenLevels, which get 0.
    // Without a saved entry this step is skipped and the marker is still tried.
    if (SavedLevel* level = Progress::levels().GetLevel(1, 5))
        OpenLevel(*level, 1);
    const Ref<Map_Controller> map = Map_Controller::Instance();
    // Each link to the marker may be missing, so it is tested before the next one is followed.
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : nullptr;
    if (!planet || !planet->mapCinemaMarker)
        return;
    if (const Ref<Map_Cinema_Marker> marker = planet->mapCinemaMarker->Get<Map_Cinema_Marker>())
        marker->TryEnableCinema();
}

void BoxesAndKeys() {
    Progress::Game& game = Progress::game();
    // Each round gives four silver boxes and then a golden one, so a press adds 16 silver and 4
    // golden boxes in a mixed order.
    for (int round = 0; round < 4; ++round) {
        for (int silver = 0; silver < 4; ++silver)
            game.GiftBoxes.Add(Box::Silver);
        game.GiftBoxes.Add(Box::Golden);
    }
    // The keys are set, not added: a second press leaves 999, and a larger number would drop to
    // it.
    game.SilverKeys = kManyKeys;
    game.GoldenKeys = kManyKeys;
}

// Only reads: one log line for each entry, with its type and its weight as computed at this
// moment.
void LogDynamicWeights() {
    for (const auto& data : Progress::game().weightedProbability.weightedProbabilitiesDatas)
        Log::Info("{} {}", EnumName(data.type), data.DynamicWeightedProbability());
}

} // namespace gm::cheats
