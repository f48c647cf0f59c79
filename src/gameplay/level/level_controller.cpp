// The level controller while the level is in play: its look-ups and what is reported to it.

#include "gameplay/level/level_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/audio/car_sound.h"
#include "gameplay/audio/event_handler.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/player_start_point.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/level/tutorial_steps.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

// Both the length of the step table in Action_DestAlienTown and the last count that is still
// logged.
constexpr int kDestructionsOfTutorial = 3;

// A level may be left in the middle of a pause or a slow-motion approach.
void RestoreNormalPace() {
    // The time scale, the physics step and the damage flag do not belong to one controller, so
    // they would carry over into whatever is loaded next.
    Time::SetScale(1);
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep);
    Level_Controller::IsPlayerCanTakeDmg = true;
}

// Maps a counter to a member pointer instead of an address, so that the const and the non-const
// Gathered can share one table. A counter that is not in the table gives null, which both pass on
// to their callers.
int Level_Controller::* GatheredField(PurseCounter counter) {
    using enum PurseCounter;
    constexpr std::pair<PurseCounter, int Level_Controller::*> kFields[] = {
        {Ruby, &Level_Controller::Currency},         {Alloy, &Level_Controller::Alloy},
        {Chems, &Level_Controller::Chems},           {Electronics, &Level_Controller::Electronics},
        {Energycell, &Level_Controller::Energycell}, {GoldenKeys, &Level_Controller::GoldKey},
        {SilverKeys, &Level_Controller::SilverKey},
    };
    for (const auto& [kind, field] : kFields)
        if (kind == counter)
            return field;
    return nullptr;
}

} // namespace

int* Level_Controller::Gathered(PurseCounter counter) {
    const auto field = GatheredField(counter);
    return field ? &(this->*field) : nullptr;
}

const int* Level_Controller::Gathered(PurseCounter counter) const {
    const auto field = GatheredField(counter);
    return field ? &(this->*field) : nullptr;
}

// The HUD is found or made only as the level starts, so this can be null for a while although the
// controller exists.
Ref<HUD_Controller> Level_Controller::PlayPanel() {
    const Ref<Level_Controller> level = Instance();
    return level && level->HUD ? level->HUD->HUD : nullptr;
}

// Pack and Level come first because the look-ups below, and later IsFirstLevel, depend on them.
// Without a saved entry for the level the stage stays 0. Revive is handed the controller once
// these fields are filled.
void Level_Controller::OnCreate() {
    if (!Missions)
        return;
    RestoreNormalPace();
    Pack = Progress::levels().LastLoad_Pack;
    Level = Progress::levels().LastLoad_Level;
    isTutorialLevel = Pack == 0 && Level == 0;
    LevelInfo = LevelsConfig::Instance().GetLevelInfo(Pack, Level);
    if (const auto* saved = Progress::levels().GetLevel(Pack, Level))
        _currentStage = saved->StageCurrent;
    Revive->Init(*this);

    _startPoint = FindComponent<PlayerStartPoint>();
    if (_startPoint)
        CameraControllerSystem->SetStartPosition(_startPoint->node());
    else
        Log::Error("ERROR! Need ADD PlayerStartPoint!");
}

void Level_Controller::OnEnable() {
    Game::onSceneLoad->Add(this, &Level_Controller::OnSceneLoad);
}

// IsGamePlay is shared by all levels. Left true, it would let the next level's enemy waves begin
// before its countdown is over.
void Level_Controller::OnDisable() {
    IsGamePlay = false;
    RestoreNormalPace();
    Game::onSceneLoad->Remove(this, &Level_Controller::OnSceneLoad);
}

void Level_Controller::OnSceneLoad() {
    // Inactive objects are included, since a handler's object may have been switched off without
    // its sound having been stopped.
    for (const auto& handler : FindComponents<CustomStudioEventHandler>(Include::Inactive))
        handler->Stop();
}

void Level_Controller::InitHUD() {
    HUD->Init(Player, Bind(this, &Level_Controller::StartLevel));
}

// The HUD calls this when the countdown ends. Subscribers of onStartLevel run while IsGamePlay is
// still false and before the player's car has been initialised, so they must not rely on either.
void Level_Controller::StartLevel() {
    if (IsFirstLevel() && _currentStage == 0)
        LogTutorialStep("20_level1_stage1_start_gameplay");
    if (isTutorialLevel)
        LogTutorialStep("05_level0_start_gameplay");
    onStartLevel.Fire();

    HUD_Facade* hud = &*HUD;
    Player->GUI_SetListeners(Bind(hud, &HUD_Facade::ChengHP), Bind(hud, &HUD_Facade::ChengTurbo),
                             Bind(hud, &HUD_Facade::ChengBombCounter));
    Player->Init(Bind(this, &Level_Controller::OnDeathPlayer));
    Player->SetEnemyGenerator(Enemy_Generator);
    hud->StartLevel();
    LetPlayerRoar(false);
    // This releases what waits for play, such as EnemyGenerator::RunWaves and the clock in
    // OnFrame.
    IsGamePlay = true;
    _enemyDeathCount = 0;
}

void Level_Controller::LetPlayerRoar(bool isWin) {
    using enum CarSoundEvents::PlayerEvents;
    // A car without a sound component skips the roar's animation as well.
    if (!Player->carSound)
        return;
    const Node& source = Player->FlameConnector ? *Player->FlameConnector : Player->node();
    Player->carSound->PlayOneShotByEvent(isWin ? Win : Startup, source.Position());
    if (Player->EatAnimator) {
        Player->EatAnimator->SetBool(level_anim::kIsAttack, false);
        Player->EatAnimator->SetTrigger(level_anim::kIsVoice01);
    }
}

void Level_Controller::OnFrame() {
    if (!IsGamePlay)
        return;
    // Time adds up only in play, so the countdown and pauses are left out of it.
    _currentTimePlaying += Time::Delta();
    // A win that arrived while play stood still is taken up here, on a frame in which play goes
    // on.
    if (_isWinWaiting)
        OnWinLevel();
}

void Level_Controller::OnAppFocus(bool focused) {
    // Focus can be lost before the HUD exists, hence the check.
    if (!focused && HUD)
        HUD->PauseOpen();
}

const LevelsConfig::Mission* Level_Controller::GetCurrentMission() const {
    if (!LevelInfo) {
        Log::Error("Current stage not loaded");
        return nullptr;
    }
    // The index counts the running missions but is used on the configured list, so the two must be
    // in the same order. With two configured missions, 1 gives the second and 2 gives null.
    const int index = Missions->GetUnCompleatedMission();
    if (index == -1) {
        // Every mission is done: the stage is won, or its finish is all that is left.
        Log::Info("Error Current mission index == -1");
        return nullptr;
    }
    const std::vector<LevelsConfig::Mission>& configured = StageInfo().Missions;
    return index < std::ssize(configured) ? &configured[index] : nullptr;
}

bool Level_Controller::CheckIsBossStage() const {
    return Missions->IsExistMissionInStage(Missions_Level::Type::BossKilled);
}

bool Level_Controller::TryGetCarByInstanceID(int instanceID, Ref<Car>& car, bool isCheckEnemy, bool isCheckCivil,
                                             bool isCheckPlayer) {
    if (isCheckEnemy && Enemy_Generator && Enemy_Generator->TryGetCarEnemyByInstanceID(instanceID, car))
        return true;
    if (isCheckCivil && Civil_Generator && Civil_Generator->TryGetCarCivilByInstanceID(instanceID, car))
        return true;
    // The last look-up also settles the output: when nothing matches, or the player is not to be
    // checked, `car` is set to null, so no earlier value is left in it.
    car = isCheckPlayer && Player && Player->node().InstanceId() == instanceID ? Player : nullptr;
    return bool(car);
}

Ref<Light> Level_Controller::MainLight() {
    if (CentralLight)
        return CentralLight;
    // The search runs on past a match, so the last light of that name is the one kept. A light
    // wired by the scene is used as it is, whatever its name.
    for (const Ref<Light>& light : FindComponents<Light>()) {
        if (light->node().Name() == "Directional Light")
            CentralLight = light;
    }
    return CentralLight;
}

// The level must have a main light, as the result of the search is used unchecked here and in
// LightCheng.
float Level_Controller::GetLightStart() {
    return MainLight()->Intensity;
}

void Level_Controller::LightCheng(float intensity) {
    MainLight()->Intensity = intensity;
}

void Level_Controller::SetListenerToTransorm(Ref<Node> parent) {
    studioListener->node().SetParent(parent);
    // Puts the listener exactly on its new parent, so that sound is heard from there.
    studioListener->node().SetLocalPosition(Vec3::Zero);
}

void Level_Controller::Action_EnemyKilledByPlayer(Node&) {
    // This run's count and the weekly mission's progress are separate, and both have to be raised.
    ++_killedCount_Enemies_ByPlayer;
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::KillEnemies, 1);
}

void Level_Controller::Action_CivilKilledByPlayer(Node&) {
    ++_killedCount_Civils_ByPlayer;
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::KillCivils, 1);
}

void Level_Controller::Action_DestAlienTown() {
    static constexpr const char* kSteps[kDestructionsOfTutorial] = {
        "32_level1_stage2_destroy1", "33_level1_stage2_destroy2", "34_level1_stage2_destroy3"};
    // The count goes up on every level, but steps are logged only on the second stage of the first
    // level. It is raised before it is used, hence the - 1: the third destruction logs kSteps[2],
    // the fourth logs nothing.
    ++_count_DestAlienTown;
    if (IsFirstLevel() && _currentStage == 1 && _count_DestAlienTown <= kDestructionsOfTutorial)
        LogTutorialStep(kSteps[_count_DestAlienTown - 1]);
}

} // namespace gm
