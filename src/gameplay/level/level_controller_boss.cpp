// The first defeat of a level's boss: its cinematics, and the car that it sets free.

#include "engine/animation/animator.h"
#include "engine/math/saturating.h"
#include "engine/render/camera.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cinematics/cinematic_boss.h"
#include "gameplay/cinematics/cinematic_imprisoned_car.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"

namespace gm {
namespace {

// The pause between the boss's defeat and whichever cinematic comes first.
constexpr float kSecondsToCinematic = 2;
constexpr int kFramesUntilDefeatRuns = 2;

std::string InLowerCase(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 may become.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void AwardBossAchievement(int bossesKilled) {
    constexpr void (*kAwards[])() = {GameCenter::OnKillBoss_1, GameCenter::OnKillBoss_2, GameCenter::OnKillBoss_3,
                                     GameCenter::OnKillBoss_4, GameCenter::OnKillBoss_5};
    // The table starts at the first boss: a count of 1 awards kAwards[0], a count of 5 kAwards[4].
    // From the sixth on there is nothing to award.
    if (bossesKilled >= 1 && bossesKilled <= std::ssize(kAwards))
        kAwards[bossesKilled - 1]();
}

} // namespace

void Level_Controller::OnFirstBossDefeat() {
    Progress::levels().GetCurrentLevel()->IsKilledBoss = true;
    // The total is raised before the award reads it, so the first boss counts as 1. The addition
    // stops at the type's highest value instead of wrapping round.
    AddSaturated(Progress::game().BossKilled, 1);
    AwardBossAchievement(Progress::game().BossKilled);
    UnlockCarOfLevel();

    // On the shared helper, as the ending's other waits, which leaving the level calls off at once.
    GameFuncs& later = GameFuncs::Instance();
    _cinematicBossDefeat = FindComponent<Cinematic_Boss_Defeat>();
    // The defeat goes first when the level has both cinematics, and its end then leads on to the
    // imprisoned car. With neither, the results are shown without a delay.
    if (_cinematicBossDefeat)
        later.DoActionAfterTime(kSecondsToCinematic, Bind(this, &Level_Controller::PlayBossDefeat));
    else if (_cinematicImprisonedCar)
        later.DoActionAfterTime(kSecondsToCinematic, Bind(this, &Level_Controller::PlayImprisonedCar));
    else
        ShowResult();
}

void Level_Controller::UnlockCarOfLevel() {
    // The loop does not stop at a match: if several cars are locked on this level they are all
    // unlocked, and the id kept is that of the last.
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        if (car.UnlockType != CarsData::Car::CarUnlockType::ByMap || car.CarLockedOn_PackIndex != Pack ||
            car.CarLockedOn_LevelIndex != Level)
            continue;
        CarIdUnlockedByCompleteStageWithBoss = car.ID;
        // The exchange marks the car as owned and returns what it was before. A car that the
        // player already had is therefore neither logged nor announced through IsOpenGarage,
        // though its id is still recorded.
        if (!std::exchange(Progress::cars().GetCarInfo(car.ID)->Buyed, true)) {
            AnalyticsManager::LogEvent(EventCategoty::cars_owned, EventAction::cars_owned, InLowerCase(car.Name));
            IsOpenGarage = true;
        }
    }
}

void Level_Controller::PlayBossDefeat() {
    // The imprisoned car is kept out of sight during the defeat; OnSkipCinematicBossDefeat brings
    // it back for its own cinematic.
    if (_cinematicImprisonedCar)
        _cinematicImprisonedCar->animator->node().SetActive(false);
    DisableObjectsForShowCinematic();

    const Action<> end = Bind(this, &Level_Controller::OnSkipCinematicBossDefeat);
    _cinematicBossDefeat->Activate();
    // The defeat may be skipped during these frames, which destroys it, so the reference is tested
    // again before Init.
    GameFuncs::Instance().DoActionAfterFrame(kFramesUntilDefeatRuns, [defeat = _cinematicBossDefeat, end] {
        if (defeat)
            defeat->Init(end);
    });
    HUD->HUD->SetTutorialCinematicLines(true, end, "");
}

// Reached both from the end of the cinematic and from the skip button. Whichever comes first
// clears the reference, and a second call returns here, so the results or the next cinematic are
// not started twice.
void Level_Controller::OnSkipCinematicBossDefeat() {
    if (!_cinematicBossDefeat)
        return;
    EndBossCinematicDefeat();
    if (!_cinematicImprisonedCar) {
        ShowResult();
        return;
    }
    // It has to be active again before it plays, as PlayBossDefeat switched it off.
    _cinematicImprisonedCar->animator->node().SetActive(true);
    _cinematicImprisonedCar->PlayCinema(Bind(this, &Level_Controller::ShowResult));
    // A frame later, because the skip button forgets its action when this call returns.
    GameFuncs::Instance().DoActionAfterFrame(
        1, Bind(this, [this] {
            HUD->HUD->SetTutorialCinematicLines(true, Bind(this, &Level_Controller::OnSkipCinematicImprisonedCar), "");
        }));
}

void Level_Controller::EndBossCinematicDefeat() {
    // The member is emptied before the node is destroyed, so it already reads as null to whatever
    // runs during the destruction.
    if (const Ref<Cinematic_Boss_Defeat> defeat = std::exchange(_cinematicBossDefeat, nullptr))
        defeat->node().Destroy();
    // When the imprisoned car's cinematic follows, the level's camera stays off.
    if (!_cinematicImprisonedCar)
        CameraControllerSystem->Cam->SetEnabled(true); // or nothing would be seen behind the results
}

void Level_Controller::PlayImprisonedCar() {
    DisableObjectsForShowCinematic();
    _cinematicImprisonedCar->PlayCinema(Bind(this, &Level_Controller::ShowResult));
    HUD->HUD->SetTutorialCinematicLines(true, Bind(this, &Level_Controller::OnSkipCinematicImprisonedCar), "");
}

// The results are not asked for here, because ShowResult was handed to PlayCinema as the action
// for its end.
void Level_Controller::OnSkipCinematicImprisonedCar() {
    _cinematicImprisonedCar->SkipCinema();
}

// Clears the scene for either cinematic. Nothing here is undone by a counterpart; only the camera
// is switched on again, by EndBossCinematicDefeat, when no second cinematic follows.
void Level_Controller::DisableObjectsForShowCinematic() {
    CollectibleObjects->DisableAllCollectiblesObj();
    Player->node().SetActive(false);
    FinishParticles->SetActive(false);
    CameraControllerSystem->Cam->SetEnabled(false);

    HUD_Controller& panel = *HUD->HUD;
    panel.Hide();
    panel.MissionReminder->node().SetActive(false);
    panel.Missions->Hide();
}

} // namespace gm
