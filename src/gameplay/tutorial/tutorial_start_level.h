#pragma once

#include <bitset>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class Car;
class Car_Enemy;
class Collider;
class Car_Player;
class HUD_Controller;
class HUD_Controlls;
class HUD_Facade;
class HUD_Tutorial;
class Level_Controller;
class TutorialCameraAnimProjector;

// Takes the first level's films' events.
class Tutorial_StartLevel_AnimEnd : public Component {
public:
    void Init(Action<> onEnd, Action<> onCameraNext);
    void End();
    void CameraNext();
    // The saucer's drops, for the script.
    Action<> OnDropEnemies_1, OnDropEnemies_3;
    void AnimEvent_DropEnemies_1();
    void AnimEvent_DropEnemies_3();

private:
    Action<> OnEnd, OnCameraNext;
};

// A volume that tells when the player's car drives in. The first level keeps one at its last checkpoint, unarmed.
class Tutorial_StartLevel_Trigger : public Component {
public:
    void Init(Action<> onTrigger) { _onTrigger = std::move(onTrigger); }

private:
    void OnTriggerEnter(Collider& other) override;

    Action<> _onTrigger;
};

// The first level, scripted: the opening film, the offer to skip, then one lesson at a time (steering, turbo, bombs,
// a choice of controls), each with a pair of enemies from the saucer, and the win.
class Tutorial_StartLevel : public Component {
public:
    Ref<Animator> Cinematic_Animator; // "is_01" the opening, "is_02" the saucer, "is_SKIP", state "00"
    Ref<Tutorial_StartLevel_AnimEnd> AnimationEvents;
    Ref<Node> StartCinematic_ActorsContainer;
    Ref<Node> CarPoint_Transform;
    Ref<Tutorial_StartLevel_Trigger> lastCheckPointTrigger;
    Ref<TutorialCameraAnimProjector> tutorialCameraAnimProjector;
    float timeLearningDriveWeevil = 10; // s of free driving before the saucer comes
    Ref<Node> CameraStartCinematic_Obj, Camera1_Obj, CameraFin_Obj;
    RefList<Node> Bonuses_Bombs, Bonuses_Turbo;
    Ref<Car_Enemy> Enemy1_1, Enemy1_2, Enemy2_1, Enemy2_2, Enemy3_1, Enemy3_2;

    // The steps that the overlay, the skip panel, the letterbox and the films call. Each runs once, whoever calls it
    // first: a skip and a hint's own end may both come.
    void OnCinemEnd_Gizmo_01();
    void Controlls_State1_End();
    void OnSkipUfo();
    void FinCinematic();
    void Controlls_State2_End();
    void OnTurboPress();
    void FinCinematic_UFO_DropEnemies_2();
    void Controlls_State3_End();
    void OnChengControlls(int newType);
    void FinCinematic_UFO_DropEnemies_3();

    int CountKilledEnemies() const { return _countKilledEnemies; }

private:
    enum Step {
        kGizmoEnd,
        kLesson1End,
        kFreeDriveEnd,
        kUfoSkip,
        kUfoEnd,
        kLesson2End,
        kTurbo,
        kBombLesson,
        kLesson3End,
        kChoice,
        kPracticeStart,
        kWin,
        kSteps
    };

    void OnCreate() override;
    void OnEnable() override;

    bool Once(Step step);
    Routine Begin();
    void StartCinematicEnd();
    void OnSkipYes();
    void OnSkipNo();
    void OnEndLearningDriveWeevil();
    void NextCamera();
    Routine AfterUfoSkip();
    Routine FreeDrive();
    Routine Pair(int pair, int killsToEnd);
    // The death listener leaves the other pairs' cars for this pair's. One already gone counts at once.
    void ListenToPair(int pair);
    void OnDeadEnemy(Car& enemy);
    void AfterPair(int pair);
    void SendPair(int pair);
    void Win();

    void PutCarBack();
    void GiveListenerBack();
    void HandListenerTo(const Ref<Node>& camera);
    void EndFilm();
    void CarOn(bool canGo);
    void ShowLetterbox(bool shown, Action<> onSkip, std::string name);
    void ShowPickups(const RefList<Node>& pickups, bool shown);
    void ShowButtons(bool turbo, bool bomb);
    // Switches the projector on; a frame later it plays that TutorialCameraAnimProjector::TypeAnim.
    void ShowAnimProjByType(int typeAnim);
    void HideProjectorSoon();
    void Drop(int pair);
    RefList<Car_Enemy> PairOf(int pair) const;
    HUD_Controller& Panel() const;
    RefList<HUD_Controlls> ButtonSets() const; // the three schemes' buttons
    HUD_Tutorial* Overlay() const;

    Ref<Car_Player> _player;
    Ref<HUD_Facade> _hud;
    Ref<Level_Controller> _levelController;
    int _countKilledEnemies = 0;
    float _timeWaitForNextStage = 1.5f; // s
    std::bitset<kSteps> _ran;
};

} // namespace gm
