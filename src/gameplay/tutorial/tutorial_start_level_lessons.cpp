// The first level's lessons: turbo, bombs and the choice of controls, each with a pair of enemies, and the win.

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound_listener.h"
#include "engine/ui/controls/button.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/missions_level.h"
#include "gameplay/level/tutorial_steps.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"
#include "gameplay/tutorial/tutorial_start_level.h"

namespace gm {
namespace {

constexpr float kFullTurbo = 100;
constexpr int kBombsForTheLesson = 10;
constexpr float kProjectorLinger = 0.25f; // s
constexpr float kAfterPickupsSwap = 0.5f; // s

bool IsSkipped() {
    return Progress::game().isSkippedTutorial;
}

} // namespace

// The turbo lesson, after the saucer's film.
void Tutorial_StartLevel::FinCinematic() {
    // Called by the film's end event or by AfterUfoSkip. The car comes back unable to drive, turn
    // or spend turbo; Controlls_State2_End allows the turbo, and OnTurboPress lets the car go.
    if (!Once(kUfoEnd))
        return;
    LogTutorialStep("07_level0_cinematic_ufo_finish");
    EndFilm();
    CarOn(false);
    _player->SetLockOnTurns(true);
    _player->TurboAdd(kFullTurbo);
    ShowPickups(Bonuses_Turbo, true);
    if (IsSkipped())
        Controlls_State2_End();
    else if (HUD_Tutorial* overlay = Overlay())
        overlay->Controlls_State(2, Bind(this, &Tutorial_StartLevel::Controlls_State2_End), 0);
    // On the skipped path Controlls_State2_End has already queued the projector's hiding, so it
    // shows for only about 0.25 s.
    ShowAnimProjByType(static_cast<int>(TutorialCameraAnimProjector::TypeAnim::Turbo));
}

void Tutorial_StartLevel::Controlls_State2_End() {
    if (!Once(kLesson2End))
        return;
    _player->Set_CanTurbo(true);
    _player->TurboAdd(kFullTurbo);
    // Tops the bombs up and never takes any away: 4 become 10, while 12 stay 12 and the counter is
    // left alone.
    if (_player->Bomb_Count < kBombsForTheLesson) {
        _player->Bomb_Count = kBombsForTheLesson;
        _hud->ChengBombCounter(kBombsForTheLesson);
    }
    Panel().Show();
    // The bomb button normally waits for its own lesson. A skipped tutorial has no such lesson, so
    // the button appears now.
    ShowButtons(true, IsSkipped());
    for (const Ref<HUD_Controlls>& set : ButtonSets())
        set->SetStateAnimScalerBtnTurbo(true);
    _player->SetHP_TutboBars_Enabled(true);
    LogTutorialStep("08_level0_turbo_btn");
    // The target is a running total over all pairs, not a count for this one: 2 here, then 4 and
    // 6.
    StartRoutine(Pair(1, 2));
    HideProjectorSoon();
}

// The button's first touch and the keyboard's turbo both count.
void Tutorial_StartLevel::OnTurboPress() {
    // A button and the player's turbo event may both report the same press, and Pair calls this
    // itself when the tutorial is skipped. The first call releases the car and its turns; the rest
    // do nothing.
    if (!Once(kTurbo))
        return;
    _player->OnTurboStart.RemoveAllOf(this);
    _player->CanGo = true;
    _player->SetLockOnTurns(false);
    for (const Ref<Car_Enemy>& enemy : PairOf(1)) {
        if (enemy && enemy->Body_RB)
            enemy->Body_RB->SetKinematic(false);
    }
    for (const Ref<HUD_Controlls>& set : ButtonSets())
        set->SetStateAnimScalerBtnTurbo(false);
}

// A pair: hunted with the arrow, counted by its own deaths only.
Routine Tutorial_StartLevel::Pair(int pair, int killsToEnd) {
    if (const Ref<ArrowToTarget> arrow = _levelController->ArrowToTargetSystem) {
        arrow->EnableArrow();
        arrow->SetArrowTarget(nullptr);
        arrow->SetArrowTargetType(ArrowToTarget::TargetType::Enemy);
    }
    _player->SetUnPressAllControlls();
    if (pair == 1) {
        // With the tutorial skipped no press is waited for, so the car is released at once.
        // Otherwise it stands still until one of these two sources reports turbo.
        if (IsSkipped()) {
            OnTurboPress();
        } else {
            _player->OnTurboStart.Add(this, &Tutorial_StartLevel::OnTurboPress);
            for (const Ref<HUD_Controlls>& set : ButtonSets())
                set->SetTutorial(Bind(this, &Tutorial_StartLevel::OnTurboPress));
        }
    }
    _levelController->Enemy_Generator->ReScanEnemies();
    ListenToPair(pair);
    // Kills are looked at once a second, so the end comes a little late: a last kill 3.2 s into
    // the wait is seen at 4 s, and AfterPair runs at 5.5 s.
    while (_countKilledEnemies < killsToEnd)
        co_await Seconds(1);
    co_await Seconds(_timeWaitForNextStage);
    AfterPair(pair);
}

// Clearing all three pairs first means that a leftover car of an earlier pair cannot add to this
// pair's count, and that no car is listened to twice. With 2 kills so far and one car of pair 2
// missing, the count becomes 3 at once and a single kill reaches the target of 4.
void Tutorial_StartLevel::ListenToPair(int pair) {
    for (int other = 1; other <= 3; ++other) {
        for (const Ref<Car_Enemy>& enemy : PairOf(other)) {
            if (enemy)
                enemy->OnDied.RemoveAllOf(this);
        }
    }
    for (const Ref<Car_Enemy>& enemy : PairOf(pair)) {
        if (!enemy || enemy->IsDeath)
            ++_countKilledEnemies;
        else
            enemy->OnDied.Add(this, &Tutorial_StartLevel::OnDeadEnemy);
    }
}

// A car is counted once, however often it is wrecked.
void Tutorial_StartLevel::OnDeadEnemy(Car& enemy) {
    // Dropping the listener before counting is what keeps a second death of the same car out of
    // the total.
    enemy.OnDied.RemoveAllOf(this);
    ++_countKilledEnemies;
}

// Chooses what follows a beaten pair. After pair 1 comes pair 2, or the win if the tutorial was
// skipped; after pair 2 comes the choice of controls; after pair 3 comes the win.
void Tutorial_StartLevel::AfterPair(int pair) {
    if (pair == 1) {
        ShowPickups(Bonuses_Bombs, true);
        ShowPickups(Bonuses_Turbo, false);
        _player->StopTurbo();
        // On the shared helper, as the lessons' other waits, which a restart calls off at once.
        GameFuncs::Instance().DoActionAfterTime(kAfterPickupsSwap, Bind(this, [this] {
                                                    if (IsSkipped())
                                                        Win();
                                                    else
                                                        SendPair(2);
                                                }));
        return;
    }
    if (pair == 3 || IsSkipped()) {
        Win();
        return;
    }
    // The car is held and the panel hidden while the choice is open. OnChengControlls carries on
    // from there, by the win or by the third pair.
    _player->CanGo = false;
    Panel().Hide();
    if (HUD_Tutorial* overlay = Overlay())
        overlay->ChengControlls(Bind(this, &Tutorial_StartLevel::OnChengControlls));
}

// The saucer drops the next pair while the car waits at its point, out of sight.
void Tutorial_StartLevel::SendPair(int pair) {
    // No film is waited for: the next step runs within this same call, and its CarOn switches the
    // car back on at its point. The pair is dropped before that step, so it is active by the time
    // Pair scans for enemies.
    PutCarBack();
    _player->node().SetActive(false);
    Panel().Hide();
    HandListenerTo(CameraFin_Obj);
    Drop(pair);
    if (pair == 2)
        FinCinematic_UFO_DropEnemies_2();
    else
        FinCinematic_UFO_DropEnemies_3();
}

// The bomb lesson.
void Tutorial_StartLevel::FinCinematic_UFO_DropEnemies_2() {
    // The bomb lesson mirrors the turbo lesson: the car is held until the card is answered, or
    // goes straight on when the tutorial is skipped.
    if (!Once(kBombLesson))
        return;
    Log::Info("FinCinematic2");
    EndFilm();
    CarOn(false);
    if (IsSkipped())
        Controlls_State3_End();
    else if (HUD_Tutorial* overlay = Overlay())
        overlay->Controlls_State(3, Bind(this, &Tutorial_StartLevel::Controlls_State3_End), 0);
    ShowAnimProjByType(static_cast<int>(TutorialCameraAnimProjector::TypeAnim::Bomb));
}

// Gives back what CarOn(false) and SendPair took away: turbo, movement and the panel. Unlike the
// turbo lesson, it frees the car at once instead of waiting for a press.
void Tutorial_StartLevel::Controlls_State3_End() {
    if (!Once(kLesson3End))
        return;
    _player->Set_CanTurbo(true);
    _player->TurboAdd(kFullTurbo);
    Panel().Show();
    ShowButtons(true, true);
    for (const Ref<HUD_Controlls>& set : ButtonSets())
        set->SetStateAnimScalerBtnBomb(true);
    _player->SetBombsCounter_Enabled(true);
    _player->CanGo = true;
    _player->SetLockOnTurns(false);
    LogTutorialStep("09_level0_bomb_btn");
    StartRoutine(Pair(2, 4));
    HideProjectorSoon();
}

// Keeping the scheme ends the level; another is tried out on a third pair.
void Tutorial_StartLevel::OnChengControlls(int newType) {
    if (!Once(kChoice))
        return;
    int& scheme = Progress::settings().TypeControll;
    // The exchange stores the choice and returns the scheme used until now. With 1 stored,
    // choosing 1 wins at once; choosing 2 stores 2, returns 1 and goes on to the third pair.
    if (std::exchange(scheme, newType) == newType) {
        Win();
        return;
    }
    _player->SetUnPressAllControlls();
    Panel().Show();
    Panel().ReInitControlls(_player);
    _player->StopTurbo();
    SendPair(3);
}

// There is no card in this step, so the car may drive and use turbo straight away, with both kinds
// of pickups out.
void Tutorial_StartLevel::FinCinematic_UFO_DropEnemies_3() {
    if (!Once(kPracticeStart))
        return;
    EndFilm();
    Panel().Show();
    CarOn(true);
    _player->SetLockOnTurns(false);
    _player->TurboAdd(kFullTurbo);
    ShowPickups(Bonuses_Bombs, true);
    ShowPickups(Bonuses_Turbo, true);
    LogTutorialStep("10_level0_controls_select_btn");
    StartRoutine(Pair(3, 6));
}

// Several paths lead here, from AfterPair and from the choice of controls; the bit lets the
// missions be completed only once.
void Tutorial_StartLevel::Win() {
    if (Once(kWin))
        _levelController->Missions->AllMissionComplete();
}

// Without a car point the car keeps both its place and its speed. Otherwise the velocity is
// cleared too, or a car moved at full speed would go on driving from its new place.
void Tutorial_StartLevel::PutCarBack() {
    if (!CarPoint_Transform)
        return;
    _player->node().SetPose(CarPoint_Transform->Position(), CarPoint_Transform->Rotation());
    if (_player->Body_RB)
        _player->Body_RB->SetVelocity(Vec3::Zero);
}

void Tutorial_StartLevel::GiveListenerBack() {
    _player->SetSoundListener(_levelController->studioListener);
}

void Tutorial_StartLevel::HandListenerTo(const Ref<Node>& camera) {
    if (camera)
        _levelController->SetListenerToTransorm(camera);
}

// Also called when no film has run, as after SendPair. It leaves the sound listener alone; the
// callers follow it with CarOn, which gives the listener back.
void Tutorial_StartLevel::EndFilm() {
    ShowLetterbox(false, nullptr, "");
    Cinematic_Animator->SetEnabled(false);
    for (const Ref<Node>& camera : {Camera1_Obj, CameraFin_Obj}) {
        if (camera)
            camera->SetActive(false);
    }
}

// Back at the car point, allowed to bomb, with the controls released and the listener back.
void Tutorial_StartLevel::CarOn(bool canGo) {
    _player->node().SetActive(true);
    PutCarBack();
    _player->Set_CanBomb(true);
    _player->SetUnPressAllControlls();
    GiveListenerBack();
    _player->CanGo = canGo;
    // Only a car free to go may spend turbo before its lesson's card is answered.
    _player->Set_CanTurbo(canGo);
}

void Tutorial_StartLevel::ShowLetterbox(bool shown, Action<> onSkip, std::string name) {
    Panel().SetTutorialCinematicLines(shown, std::move(onSkip), std::move(name));
}

void Tutorial_StartLevel::ShowPickups(const RefList<Node>& pickups, bool shown) {
    for (const Ref<Node>& pickup : pickups) {
        if (pickup)
            pickup->SetActive(shown);
    }
}

// Sets the buttons of every scheme present, not just the one in use, so a change of scheme finds
// them in the same state.
void Tutorial_StartLevel::ShowButtons(bool turbo, bool bomb) {
    for (const Ref<HUD_Controlls>& set : ButtonSets()) {
        if (set->btnTurbo)
            set->btnTurbo->node().SetActive(turbo);
        if (set->btnBomb)
            set->btnBomb->node().SetActive(bomb);
    }
}

// Leaves out the schemes that are absent, so callers can use each entry without a null check.
RefList<HUD_Controlls> Tutorial_StartLevel::ButtonSets() const {
    RefList<HUD_Controlls> sets;
    for (const Ref<HUD_Controlls>& set : {Panel().Controlls, Panel().ControllsGRM3, Panel().ControllsJoystick}) {
        if (set)
            sets.push_back(set);
    }
    return sets;
}

void Tutorial_StartLevel::ShowAnimProjByType(int typeAnim) {
    if (!tutorialCameraAnimProjector)
        return;
    tutorialCameraAnimProjector->Enable();
    GameFuncs::Instance().DoActionAfterFrame(1, Bind(this, [this, typeAnim] {
                                                 // Tested again because the projector may be gone by
                                                 // the time the delayed call runs.
                                                 if (tutorialCameraAnimProjector)
                                                     tutorialCameraAnimProjector->ShowAnimByType(
                                                         static_cast<TutorialCameraAnimProjector::TypeAnim>(typeAnim));
                                             }));
}

// On the shared helper, as the lessons' other waits, which a restart calls off at once.
void Tutorial_StartLevel::HideProjectorSoon() {
    // The delay is not cancelled by a later show: a projector switched on within these 0.25 s is
    // switched off with the rest.
    GameFuncs::Instance().DoActionAfterTime(kProjectorLinger, Bind(this, [this] {
                                                if (tutorialCameraAnimProjector)
                                                    tutorialCameraAnimProjector->Disable();
                                            }));
}

} // namespace gm
