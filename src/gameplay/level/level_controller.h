#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/game/arena.h"
#include "gameplay/save/purse_counter.h"

namespace gm {

class ArrowToTarget;
class CameraController;
class Car;
class Car_Player;
class Cinematic_Boss_Defeat;
class Cinematic_Boss_Intro;
class Cinematic_ImprisonedCar;
class CivilGenerator;
class CollectibleObjects_Level;
class DisablingRotatorByDistance;
class DoubleKill_Controller;
class Dron;
class EnemyGenerator;
class FinishHeliportControlPanel;
class FinishSystem;
class HUD_Controller;
class HUD_Facade;
class Light;
class Music_DistToEnemy;
class PlayerStartPoint;
class Revive_Level;
class SoundListener;

// Runs a level from its start to its end (docs/level-play.md). One that has no `Missions` sets nothing up: it only
// answers look-ups and counts what is reported to it.
class Level_Controller : public SceneSingleton<Level_Controller>, public Arena {
public:
    // False during the countdown, a pause, the revive offer and after the end.
    static inline Global<bool> IsGamePlay;
    // False during a slow-motion approach, when the player's car only coasts.
    static inline Global<bool> IsPlayerCanTakeDmg{true};

    // Wired by the scene.
    Ref<CameraController> CameraControllerSystem;
    Ref<SoundListener> studioListener;
    Ref<Node> FinishParticles;
    Ref<Music_DistToEnemy> MusicDistToEnemy;
    Ref<Revive_Level> Revive;
    Ref<EnemyGenerator> Enemy_Generator;
    Ref<CivilGenerator> Civil_Generator;
    Ref<ResourcesCollectibles_Controller> ResourcesCollectibles;
    Ref<Missions_Level> Missions;
    Ref<DoubleKill_Controller> DoubleKill;
    float DistanceToHidenKill = 10;

    // Found or made as the level starts. Not every level has a finish or a control panel.
    Ref<Car_Player> Player;
    Ref<HUD_Facade> HUD;
    Ref<Light> CentralLight;
    Ref<ArrowToTarget> ArrowToTargetSystem;
    Ref<gm::FinishSystem> FinishSystem;
    Ref<FinishHeliportControlPanel> finishHeliportControlPanel;
    Ref<CollectibleObjects_Level> CollectibleObjects;
    Ref<DisablingRotatorByDistance> disablingRotatorByDistanceSystem;

    // What is being played. These are known from the controller's creation on.
    int Pack = 0;
    int Level = 0;
    bool isTutorialLevel = false;
    const LevelsConfig::LevelClass* LevelInfo = nullptr;
    bool IsCurrentStage_BossKilled = false;

    // What this run has gathered, for the results.
    int Currency = 0;
    int Alloy = 0;
    int Chems = 0;
    int Electronics = 0;
    int Energycell = 0;
    int GoldKey = 0;
    int SilverKey = 0;
    // What this run has gathered of a counter of the purse; none for one that a level does not give.
    int* Gathered(PurseCounter counter);
    const int* Gathered(PurseCounter counter) const;
    bool BoxOnLevel_Collect = false;
    GiftBoxesConfig::GiftBox::GiftBox_Type BoxOnLevel_Type = GiftBoxesConfig::GiftBox::GiftBox_Type::none;
    int RocketPartOnLevel_Collect_ID = -1;
    bool SecretPlaceOpen = false;
    int CarIdUnlockedByCompleteStageWithBoss = -1;
    bool IsOpenGarage = false; // the win has given the player a car

    Event<> onStartLevel; // play begins

    // Null outside a level.
    static Ref<HUD_Controller> PlayPanel();

    // The arena
    std::optional<TargetData> TargetFor(Vec3 from, float radius) const override;
    Ref<Node> DronesHome() const override;
    bool IsPlaying() const override { return true; }

    int CurrentStage() const { return _currentStage; }
    // The configuration of the stage being played, which may be a box hunt.
    const LevelsConfig::Stage& StageInfo() const { return LevelInfo->GetStage(_currentStage, Pack); }
    // The first mission that is short of its target; null when there is none.
    const LevelsConfig::Mission* GetCurrentMission() const;
    bool CheckIsBossStage() const;
    int GetEnemyDeathCount() const { return _enemyDeathCount; }
    bool HasEnded() const { return _hasEnded; }

    // Looks among the enemies, then the civil cars, then at the player. `instanceID` is that of the car's node.
    bool TryGetCarByInstanceID(int instanceID, Ref<Car>& car, bool isCheckEnemy, bool isCheckCivil, bool isCheckPlayer);

    // The intensity of the light named "Directional Light".
    float GetLightStart();
    void LightCheng(float intensity);
    void SetListenerToTransorm(Ref<Node> parent);

    // Null, with an error, for an id, a level or a template that does not exist. `parent` may be null.
    Ref<Dron> CreateDron(Vec3 position, Ref<Node> parent, int id, int level);
    static Ref<Dron> CreateDron(Vec3 position, Ref<Node> parent, int id, const DronsConfig::Dron::Upgrade& upgrade);

    // Starts the countdown, which ends in StartLevel.
    void InitHUD();
    void StartLevel();
    // A win that comes while play stands still is kept until it goes on.
    void OnWinLevel();
    void OnDeathPlayer(Car& car);

    // What the cars and the level's objects report.
    void Action_UseBomb() { _isUsedBomb = true; }
    void Action_SetDamageToPlayer() { _isPlayerWasDamaged = true; }
    void Action_EnemyKilledByPlayer(Node& carEnemyGO);
    void Action_CivilKilledByPlayer(Node& carCivilGO);
    void Action_CivilKilledByEnemy(Node& carCivilGO);
    void Action_EnemyKilled_ByPlayer_ByMegaBite() { ++_killedCount_Enemies_ByPlayer_ByMegaBite; }
    void Action_EnemyKilled_ByPlayer_ByBombs() { ++_killedCount_Enemies_ByPlayer_ByBombs; }
    void Action_EnemyKilled_ByPlayer_ByGun() { ++_killedCount_Enemies_ByPlayer_ByGuns; }
    void Action_DesctructObj() { ++_count_DestructedObjs; }
    void Action_DestAlienTown();

    // This run so far.
    int _killedCount_Enemies_ByPlayer = 0;
    int _killedCount_Civils_ByPlayer = 0;
    int _killedCount_Enemies_ByPlayer_ByMegaBite = 0;
    int _killedCount_Enemies_ByPlayer_ByBombs = 0;
    int _killedCount_Enemies_ByPlayer_ByGuns = 0;
    int _count_DestructedObjs = 0;
    int _count_DestAlienTown = 0;
    bool _isUsedBomb = false;
    bool _isPlayerWasDamaged = false;
    float _currentTimePlaying = 0; // seconds

private:
    // level_controller.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnSceneLoad();
    Ref<Light> MainLight();
    bool IsFirstLevel() const { return Pack == 1 && Level == 1; }
    void LetPlayerRoar(bool isWin);

    // level_controller_setup.cpp
    void OnStart() override;
    Routine SetUp();
    void FindSystems();
    Routine WaitForCocoonCinematic();
    Routine WaitForBossIntro();
    void EndBossCinematicIntro();
    void CreatePlayerCar();
    void CreateDrones();
    void StartSystems();
    void PlaceGiftBox();
    void PlaceRocketPart();

    // level_controller_deaths.cpp
    void EnemyDead(Car& car);
    void CivilDead(Car& car);
    void CarDead(Car& car);
    bool DropsResources(const Car& car) const;
    Routine SpawnRuby_Cor(Vec3 point);

    // level_controller_ending.cpp
    void Celebrate();
    void ShowFinishParticles();
    void CreditWeeklyMissions() const;
    void EndGame(bool isWin);
    void ReportTotals() const;
    void ShowResult();

    // level_controller_boss.cpp
    void OnFirstBossDefeat();
    void UnlockCarOfLevel();
    void PlayBossDefeat();
    void PlayImprisonedCar();
    void OnSkipCinematicBossDefeat();
    void OnSkipCinematicImprisonedCar();
    void EndBossCinematicDefeat();
    void DisableObjectsForShowCinematic();

    int _currentStage = 0;
    int _enemyDeathCount = 0;
    bool _isWinWaiting = false;
    bool _hasEnded = false;
    bool _hasShownResult = false;
    Ref<PlayerStartPoint> _startPoint;
    Ref<Cinematic_Boss_Intro> _cinematicBossIntro;
    Ref<Cinematic_Boss_Defeat> _cinematicBossDefeat;
    Ref<Cinematic_ImprisonedCar> _cinematicImprisonedCar;
};

} // namespace gm
