/*
 * Passes the on-screen buttons to the player's car and shows its turbo and bomb counts. Init must
 * come first, since the button handlers use the car it stores. In toggle mode the turbo state is
 * kept here, and the car's OnTurboStop event clears it so that both sides agree.
 */
#include "gameplay/hud/controls/hud_controlls.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/save/progress_cars.h"

namespace gm {
namespace {

constexpr int kTurboHeld = 0;
constexpr int kTurboToggled = 1;
constexpr int kFullTurbo = 100;
constexpr float kArcsInCircle = 3.33f;

void Highlight(const Ref<Animator>& highlight, bool isActive) {
    if (highlight)
        highlight->SetBool(hud_anim::kIsOn, isActive);
}

} // namespace

void HUD_Controlls::Init(Ref<Car_Player> controller) {
    _player = controller;
    ChengBomb(_player->Bomb_Count);
    ChengTurbo(_player->Turbo_CurrentPercent);
    if (const auto* bomb = Bombs_Config::Instance().GetBomb_ID(Progress::cars().GetCurrentCar()->BombID))
        BombIco->SetSprite(bomb->Ico);
    // Removing the old subscription first keeps a repeated Init on the same car from handling one
    // stop twice.
    _player->OnTurboStop.RemoveAllOf(this);
    _player->OnTurboStop.Add(this, &HUD_Controlls::PlayerCarTurboStop);
}

void HUD_Controlls::OnControll(bool isOn) {
    containerLeft->SetActive(isOn);
    containerRight->SetActive(isOn);
}

void HUD_Controlls::LeftButton(bool press) {
    _player->GUI_LeftButton(press);
}

void HUD_Controlls::RightButton(bool press) {
    _player->GUI_RightButton(press);
}

void HUD_Controlls::TurboButton(bool press) {
    // The flag is cleared as it is read, so the tutorial callback runs on the first turbo event
    // only, until SetTutorial arms it again.
    if (std::exchange(_tutorial, false) && OnTurbo)
        OnTurbo();
    if (_player->CurrentTurbo == kTurboHeld) {
        // Held mode passes both press and release on; toggle mode ignores the release, so each
        // press flips the state.
        _player->GUI_TurboButton(press);
    } else if (_player->CurrentTurbo == kTurboToggled && press) {
        _useAutoTurbo = !_useAutoTurbo;
        _player->GUI_TurboButton(_useAutoTurbo);
    }
}

void HUD_Controlls::BombButton(bool press) {
    _player->GUI_BombButton(press);
    SetStateAnimScalerBtnBomb(false);
}

void HUD_Controlls::PlayerCarTurboStop() {
    // Without this reset the next press would switch off a turbo that has already stopped.
    _useAutoTurbo = false;
    _player->GUI_TurboButton(false);
}

void HUD_Controlls::ChengTurbo(float current) {
    TurboBut_Current->SetText(ToText(std::max(ToInt(current), 0)));
    TurboBut_Max->SetText("/" + ToText(kFullTurbo));
    FillIco->SetFillAmount(current / kFullTurbo);
    // The progress arc spans only part of a circle: a full 100 fills about 0.3 of it, and 50 about
    // 0.15, while FillIco gets 1 and 0.5.
    FillProgress->SetFillAmount(current / kArcsInCircle / kFullTurbo);
}

void HUD_Controlls::ChengBomb(int count) {
    BombBut_Counter->SetText("x" + ToText(count));
}

void HUD_Controlls::SetTutorial(Action<> onTurbo) {
    OnTurbo = std::move(onTurbo);
    _tutorial = true;
}

void HUD_Controlls::SetStateAnimScalerBtnTurbo(bool isActive) {
    Highlight(btnTurboScalerAnimator, isActive);
}

void HUD_Controlls::SetStateAnimScalerBtnBomb(bool isActive) {
    Highlight(btnBombScalerAnimator, isActive);
}

} // namespace gm
