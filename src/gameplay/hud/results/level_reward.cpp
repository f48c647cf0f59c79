/*
 * Works out what a run pays, puts it in the save and chooses the scene that follows. The pay goes
 * in two steps, Bank and then Take, and both must be given the same Paid, which remembers how much
 * of each counter has been credited. Each step can then read the level's full totals and still add
 * only what is new. Rubies aren't tracked that way, so the caller passes just the amount to add.
 */
#include "gameplay/hud/results/level_reward.h"

#include "engine/math/saturating.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/game_cloud_save_wrapper.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm::LevelReward {
namespace {

using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

void LogTutorialStep(const Level_Controller& level) {
    constexpr const char* kLabels[] = {"22_level1_stage1_take_reward", "36_level1_stage2_take_reward"};
    const bool isInTutorial = !tutorial::IsOver();
    // Only stages 0 and 1 of the first level have a label; the size check keeps later stages from
    // reading past the array.
    if (isInTutorial && level.Pack == 1 && level.Level == 1 && level.CurrentStage() < std::ssize(kLabels))
        AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow,
                                   kLabels[level.CurrentStage()]);
}

void CreditPurse(const Level_Controller& level, int rubies, Paid& paid) {
    Progress::Game& game = Progress::game();
    Collect(game, PurseCounter::Ruby, rubies);
    int resources = 0;
    for (std::size_t i = 0; i < std::size(kGathered); ++i) {
        const int gathered = *level.Gathered(kGathered[i]);
        // Stores the new total and credits the difference. With 5 alloy at the bank and 7 at the
        // take, the first call adds 5 and the second 2.
        const int fresh = gathered - std::exchange(paid.Gathered[i], gathered);
        // Counters that aren't resources go into the purse but stay out of the total reported to
        // GameCenter.
        if (!IsResource(kGathered[i])) {
            Credit(game, kGathered[i], fresh);
            continue;
        }
        Collect(game, kGathered[i], fresh);
        AddSaturated(resources, fresh);
    }
    if (const int total = SaturatingSum(rubies, resources); total > 0) // a plain take after the bank pays nothing
        GameCenter::OnResourcesCollect(total);
}

void CreditGiftBox(BoxType box) {
    // A box of another type adds nothing to the save's boxes, but the level's box is still marked
    // as gone below.
    if (box == BoxType::Golden || box == BoxType::Silver)
        Progress::game().GiftBoxes.Add(box);
    Progress::levels().BoxOnLevel_Active = false;
    Progress::levels().BoxOnLevel_AnimationNeedShow = true;
}

void CreditRocketPart(int id) {
    Progress::Game& game = Progress::game();
    if (Progress::Game::RocketPart* part = game.GetRocketPart(id))
        part->IsFound = true;
    // Counts all the parts found in the save, not just this one, and is logged even when the id
    // matches no part.
    const auto found = std::ranges::count(game.RocketParts, true, &Progress::Game::RocketPart::IsFound);
    AnalyticsManager::LogEvent(EventCategoty::rocket_parts, EventAction::collected, std::to_string(found));
}

// An interstitial comes only after enough exits without one. With NeedWatchVideoForInterstitial at
// 2, three exits raise the count to 3, and the fourth shows the ad and starts again from 0. A
// multiplied exit is counted but never shows the ad itself.
void PaceInterstitial(bool wasMultiplied) {
    Game& game = Game::Instance();
    if (wasMultiplied || game.CountWatchVideo <= game.NeedWatchVideoForInterstitial) {
        ++game.CountWatchVideo;
        return;
    }
    game.CountWatchVideo = 0;
    AdsWrapper::Instance().ShowInterstitial({});
}

} // namespace

int OfStage(const Level_Controller& level, bool win) {
    int stage = level.CurrentStage();
    // After a win the record has already moved on, so the stage played is one behind it:
    // StageCurrent 2 means index 1. StageCurrent 0 means that the last stage was won, so with
    // StageMax 3 the index is 2. A loss, or a win without a record, uses the level's own stage.
    if (const auto* record = Progress::levels().GetCurrentLevel(); win && record)
        stage = (record->StageCurrent > 0 ? record->StageCurrent : record->StageMax) - 1;
    // A negative stage falls back to the first one; a stage past the end makes at() throw.
    return level.LevelInfo->Stages.at(std::max(stage, 0)).RewardCurrency;
}

// Reckoned in single precision and cut to a whole number: 13 % of 900 pays 116 + 1, not 117 + 1.
int AfterLoss(int stageReward) {
    const float share = static_cast<float>(LevelsConfig::Instance().LooseGame_RewardPercent) / 100.0f;
    return ToInt(share * static_cast<float>(stageReward)) + 1;
}

int NextMultiplier() {
    // A reference into the save, so the count carries on between runs. With
    // Results_MultiplierCountToX5 at 4, three screens offer x3, and the fourth offers x5 and
    // resets the count.
    int& shows = Progress::game().Results_MultiplierStandartShows;
    if (++shows < GameConstants::instance().Results_MultiplierCountToX5)
        return kUsualMultiplier;
    shows = 0;
    return kRareMultiplier;
}

void Bank(Level_Controller& level, int rubies, bool win, Paid& paid) {
    if (win)
        WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::WinStages, 1);
    CreditPurse(level, rubies, paid);
    if (level.BoxOnLevel_Collect)
        CreditGiftBox(level.BoxOnLevel_Type);
    // The id is cleared as it is handed over, so another call doesn't credit and log the same part
    // again.
    if (level.RocketPartOnLevel_Collect_ID != -1)
        CreditRocketPart(std::exchange(level.RocketPartOnLevel_Collect_ID, -1));
    // Asked for after all the credits, so that one write covers the purse, the box and the rocket
    // part.
    Progress::instance().SaveAtFrameEnd();
}

void Take(const Level_Controller& level, int extraRubies, Paid& paid) {
    LogTutorialStep(level);
    CreditPurse(level, extraRubies, paid);
    // Written now, not with the next scene: a game killed on the way out of the level would lose what the take adds.
    Progress::instance().SaveAtFrameEnd();
    // Comes after CreditPurse, so that the cloud copy is made with the take already in the purse.
    GameCloudSaveWrapper::instance().SaveGameSave();
}

void PlayAgain() {
    Game::LoadLevel(LoadedLevel::Pack(), LoadedLevel::Level(), Game::Scenes::Level);
}

void Leave(const Level_Controller& level, bool wasMultiplied) {
    PaceInterstitial(wasMultiplied);
    // The garage needs both a beaten boss and a car to present; in all other cases the way leads
    // to the map.
    if (!level.IsCurrentStage_BossKilled || !level.IsOpenGarage)
        return Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);

    Game& game = Game::Instance();
    // These fields tell the garage what to open and which car to present, so they are set before
    // the scene is loaded.
    game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::Cars;
    game.selectCarAfterLoadGarage = level.CarIdUnlockedByCompleteStageWithBoss;
    game.isPresentsCar = true;
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage, true);
}

} // namespace gm::LevelReward
