// The first level's script, from the opening film to the first lesson's start of play.

#include "gameplay/tutorial/tutorial_start_level.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/mission_shauts.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/tutorial_steps.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/tutorial_anim.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"

namespace gm {
namespace {

constexpr float kGizmoSeconds = 4;
constexpr float kBeforeFirstLesson = 1; // s after the skip panel's no
constexpr int kFramesBeforeScript = 3;

// A parked enemy is both inactive and kinematic; Drop reverses the two together.
void Park(const Ref<Car_Enemy>& enemy, bool parked) {
    if (!enemy)
        return;
    enemy->node().SetActive(!parked);
    if (enemy->Body_RB)
        enemy->Body_RB->SetKinematic(parked);
}

} // namespace

// Called anew for each film, replacing the callbacks of the one before: the opening passes no
// camera callback, so its CameraNext does nothing, while the saucer's film passes both. The drop
// callbacks are set apart from these and outlast each Init.
void Tutorial_StartLevel_AnimEnd::Init(Action<> onEnd, Action<> onCameraNext) {
    OnEnd = std::move(onEnd);
    OnCameraNext = std::move(onCameraNext);
}

void Tutorial_StartLevel_AnimEnd::End() {
    if (OnEnd)
        OnEnd();
}

void Tutorial_StartLevel_AnimEnd::CameraNext() {
    if (OnCameraNext)
        OnCameraNext();
}

// Does nothing until Init has given it an action, and then answers only to colliders tagged as the
// player.
void Tutorial_StartLevel_Trigger::OnTriggerEnter(Collider& other) {
    if (_onTrigger && other.node().HasTag(Tags::kPlayer))
        _onTrigger();
}

void Tutorial_StartLevel_AnimEnd::AnimEvent_DropEnemies_1() {
    if (OnDropEnemies_1)
        OnDropEnemies_1();
}

void Tutorial_StartLevel_AnimEnd::AnimEvent_DropEnemies_3() {
    if (OnDropEnemies_3)
        OnDropEnemies_3();
}

// Tests and sets the step's bit: the first call gets true, later ones false. If the opening is
// skipped and its own end arrives afterwards, the second OnCinemEnd_Gizmo_01 returns at its first
// line. Nothing here clears a bit, so a step cannot be replayed on the same component.
bool Tutorial_StartLevel::Once(Step step) {
    if (_ran.test(step))
        return false;
    _ran.set(step);
    return true;
}

// The pairs wait parked until their turn. The films' events can drop pairs 1 and 3; pair 2 is
// dropped by SendPair.
void Tutorial_StartLevel::OnCreate() {
    Progress::game().isSkippedTutorial = false;
    for (int pair = 1; pair <= 3; ++pair) {
        for (const Ref<Car_Enemy>& enemy : PairOf(pair))
            Park(enemy, true);
    }
    AnimationEvents->OnDropEnemies_1 = Bind(this, [this] { Drop(1); });
    AnimationEvents->OnDropEnemies_3 = Bind(this, [this] { Drop(3); });
}

void Tutorial_StartLevel::OnEnable() {
    // The script starts from scheme 1, and OnChengControlls later compares the player's choice
    // with the stored value.
    Progress::settings().TypeControll = 1;
    StartRoutine(Begin());
}

Routine Tutorial_StartLevel::Begin() {
    // The level and its player may not exist yet when this component is enabled, so both are
    // polled once a frame.
    while (!Level_Controller::Instance() || !Level_Controller::Instance()->Player)
        co_await NextFrame();
    _levelController = Level_Controller::Instance();
    _levelController->SetListenerToTransorm(CameraStartCinematic_Obj);
    for (int i = 0; i < kFramesBeforeScript; ++i)
        co_await NextFrame();

    _levelController->Enemy_Generator->ReScanEnemies();
    // The later steps use _player and _hud without testing them, so none may run before this
    // point.
    _player = _levelController->Player;
    _hud = _levelController->HUD;
    if (_player->missionShauts)
        _player->missionShauts->node().SetActive(false);
    Panel().InitTutorial();
    _player->SetUnDeath();
    _player->SetHP_TutboBars_Enabled(false);
    _player->SetBombsCounter_Enabled(false);
    Panel().MissionReminder->TutorialOff();
    Panel().Missions->Hide();
    if (_hud->TextMissionTime_Obj)
        _hud->TextMissionTime_Obj->SetActive(false);
    ShowButtons(false, false);
    ShowPickups(Bonuses_Bombs, false);
    ShowPickups(Bonuses_Turbo, false);

    // A skip goes straight to the gizmo's end, past StartCinematicEnd and its overlay.
    ShowLetterbox(true, Bind(this, &Tutorial_StartLevel::OnCinemEnd_Gizmo_01), "01_gizmo");
    _player->node().SetActive(false);
    AnimationEvents->Init(Bind(this, &Tutorial_StartLevel::StartCinematicEnd), nullptr);
    Cinematic_Animator->SetEnabled(true);
    Cinematic_Animator->SetTrigger(tutorial_anim::kIs01);
    LogTutorialStep("02_cinematic_gizmo_start");
}

// The opening's own end. Without an overlay to call back, the script moves on at once instead of
// stalling.
void Tutorial_StartLevel::StartCinematicEnd() {
    if (HUD_Tutorial* overlay = Overlay())
        overlay->StartGizmo_Start(Bind(this, &Tutorial_StartLevel::OnCinemEnd_Gizmo_01), kGizmoSeconds);
    else
        OnCinemEnd_Gizmo_01();
}

// Reached from the letterbox's skip, the overlay or StartCinematicEnd, whichever is first. It
// hands the picture and the sound back to the level, then puts the offer to skip.
void Tutorial_StartLevel::OnCinemEnd_Gizmo_01() {
    if (!Once(kGizmoEnd))
        return;
    LogTutorialStep("03_cinematic_gizmo_finish");
    _levelController->CameraControllerSystem->Cam->SetEnabled(true);
    GiveListenerBack();
    Cinematic_Animator->SetEnabled(false);
    CameraStartCinematic_Obj->SetActive(false);
    if (StartCinematic_ActorsContainer)
        StartCinematic_ActorsContainer->SetActive(false);
    ShowLetterbox(false, nullptr, "");
    _player->node().SetActive(true);

    HUD_SkipTutorialPanel& skip = *_hud->skipTutorialPanel;
    skip.onPressYes.Add(this, &Tutorial_StartLevel::OnSkipYes);
    skip.onPressNo.Add(this, &Tutorial_StartLevel::OnSkipNo);
    skip.Show();
}

// Passes over the first lesson's card and the second of waiting, but still goes through
// Controlls_State1_End, so the level starts the same way as after the lesson.
void Tutorial_StartLevel::OnSkipYes() {
    ShowButtons(true, true);
    Controlls_State1_End();
}

// The lessons' waits are on the shared helper, as the rest of the first level's: a restart calls them all off at once.
void Tutorial_StartLevel::OnSkipNo() {
    GameFuncs::Instance().DoActionAfterTime(
        kBeforeFirstLesson, Bind(this, [this] {
            if (HUD_Tutorial* overlay = Overlay())
                overlay->Controlls_State(1, Bind(this, &Tutorial_StartLevel::Controlls_State1_End), 0);
            ShowAnimProjByType(static_cast<int>(TutorialCameraAnimProjector::TypeAnim::Controlls));
        }));
}

void Tutorial_StartLevel::Controlls_State1_End() {
    if (!Once(kLesson1End))
        return;
    LogTutorialStep("04_level0_controls_btn");
    // Free driving is timed from the level's start, not from the lesson's end. The listener is
    // added before InitHUD, so a start raised during that call would not be missed.
    _levelController->onStartLevel.Add(this, [this] { StartRoutine(FreeDrive()); });
    _levelController->InitHUD();
    HideProjectorSoon();
}

Routine Tutorial_StartLevel::FreeDrive() {
    co_await Seconds(timeLearningDriveWeevil);
    OnEndLearningDriveWeevil();
}

// The saucer comes, and drops the first pair.
void Tutorial_StartLevel::OnEndLearningDriveWeevil() {
    if (!Once(kFreeDriveEnd))
        return;
    _player->SetUnPressAllControlls();
    if (_levelController->ArrowToTargetSystem)
        _levelController->ArrowToTargetSystem->SetArrowTarget(nullptr);
    AnimationEvents->Init(Bind(this, &Tutorial_StartLevel::FinCinematic), Bind(this, &Tutorial_StartLevel::NextCamera));
    Cinematic_Animator->SetEnabled(true);
    Cinematic_Animator->SetTrigger(tutorial_anim::kIs02);
    LogTutorialStep("06_level0_cinematic_ufo_start");
    Cinematic_Animator->CrossFade("00", 0);
    ShowLetterbox(true, Bind(this, &Tutorial_StartLevel::OnSkipUfo), "02_ufo1");
    HandListenerTo(Camera1_Obj);
    // The car is stopped and set on its point before it is switched off, so it does not keep its
    // speed or place through the film.
    _player->StopTurbo();
    PutCarBack();
    _player->node().SetActive(false);
    Panel().Hide();
}

void Tutorial_StartLevel::NextCamera() {
    HandListenerTo(CameraFin_Obj);
}

void Tutorial_StartLevel::OnSkipUfo() {
    if (!Once(kUfoSkip))
        return;
    // The film's own drop event may not have come yet, so the skip drops the pair itself. If the
    // event did come, a second drop only repeats the same state.
    Drop(1);
    Cinematic_Animator->SetTrigger(tutorial_anim::kIsSkip);
    StartRoutine(AfterUfoSkip());
}

Routine Tutorial_StartLevel::AfterUfoSkip() {
    // FinCinematic switches the animator off through EndFilm, so the skip trigger gets two frames
    // to act first. If the film's own end comes as well, the kUfoEnd bit turns the second call
    // away.
    co_await NextFrame();
    co_await NextFrame();
    NextCamera();
    FinCinematic();
}

HUD_Controller& Tutorial_StartLevel::Panel() const {
    return *_hud->HUD;
}

// Null until Begin has stored the HUD, or when there is no panel or overlay, so each caller tests
// the result.
HUD_Tutorial* Tutorial_StartLevel::Overlay() const {
    return _hud && _hud->HUD ? _hud->HUD->Tutorial_Controller.Get() : nullptr;
}

// Numbers other than 1 and 2 give the third pair. The entries may be null, and callers check them
// one by one.
RefList<Car_Enemy> Tutorial_StartLevel::PairOf(int pair) const {
    switch (pair) {
    case 1: return {Enemy1_1, Enemy1_2};
    case 2: return {Enemy2_1, Enemy2_2};
    default: return {Enemy3_1, Enemy3_2};
    }
}

void Tutorial_StartLevel::Drop(int pair) {
    for (const Ref<Car_Enemy>& enemy : PairOf(pair)) {
        // A wrecked car is left as it is, so dropping a pair again cannot bring one back.
        if (enemy && !enemy->IsDeath)
            Park(enemy, false);
    }
}

} // namespace gm
