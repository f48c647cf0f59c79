// The display above the player's car: hit points with a trailing fill and a swelling frame, turbo, and bombs.

#include "engine/ui/label.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/save/progress_cars.h"

namespace gm {
namespace {

constexpr Vec3 kPivotAngles{0, 180, 0}; // in the world
constexpr Vec3 kBarAngles{-60, 50, 0};  // below the pivot

constexpr float kTrailLockSeconds = 0.2f;
constexpr float kTrailWaitSeconds = 1;
constexpr int kTrailFrames = 30;

constexpr float kSmallestLossToSwell = 0.05f; // share of the hit points
constexpr float kSwellPerLoss = 5;
constexpr float kLargestSwell = 2.5f;
constexpr float kSwellSeconds = 0.05f;
constexpr float kSwellHoldSeconds = 0.2f;

void SetFill(Node& fill, float share) {
    fill.SetLocalScale(fill.LocalScale().WithX(share));
}

} // namespace

void Car_Player::SetUpBars() {
    if (HPbarParant)
        HPbarParant->SetLocalEuler(kBarAngles);
    HoldBarsStill();
    const Bombs_Config::Bomb* bomb = Bombs_Config::Instance().GetBomb_ID(Progress::cars().GetCurrentCar()->BombID);
    if (BobmIco && bomb)
        BobmIco->SetSprite(bomb->Ico);
    ShowBombCount();
}

// Each frame rather than each step, since the car is drawn turning between steps.
void Car_Player::OnLateFrame() {
    HoldBarsStill();
}

// The parent's world rotation is overwritten, so a turn of the car does not reach the bars. Their
// own tilt is local and rides on top.
void Car_Player::HoldBarsStill() {
    if (HPbarParant)
        HPbarParant->Parent()->SetEuler(kPivotAngles);
}

void Car_Player::ReInitGUI() {
    ShowHitPoints();
    // Handing the current value to its own setter leaves the reserve as it is but redraws the
    // turbo bar and tells the listener.
    SetTurboReserve(Turbo_CurrentPercent);
    ShowBombCount();
}

void Car_Player::ShowHitPoints() {
    if (OnGetDmg)
        OnGetDmg(HP_StartPoints, HP_CurrentPoints);
}

void Car_Player::ShowBombCount() {
    if (OnBombCheng)
        OnBombCheng(Bomb_Count);
    if (BombCounter)
        BombCounter->SetText(std::to_string(Bomb_Count));
}

void Car_Player::SetHP_TutboBars_Enabled(bool locEnabled) {
    HPbarContainer->SetActive(locEnabled);
    TurboBar->Parent()->SetActive(locEnabled);
}

void Car_Player::SetBombsCounter_Enabled(bool locEnabled) {
    BobmIco->node().SetActive(locEnabled);
}

void Car_Player::GetDmgForBar(float maxHP, float curHP) {
    if (!HPbar || !node().IsActive())
        return;
    SetFill(*HPbar, curHP / maxHP);
    // The trail's routine is replaced only while this flag is true, so stopping it cannot leave
    // the flag stuck at false.
    if (_canReInitWhite) {
        StopRoutine(_whiteRoutine);
        _whiteRoutine = StartRoutine(HPbar_White_Delayer(maxHP, curHP));
    }
    const float lost = _lastHP_percent - curHP / maxHP;
    if (!_isIncreasingScaleHPBar && lost > kSmallestLossToSwell) {
        StopRoutine(_swellRoutine);
        _swellRoutine = StartRoutine(HPbar_Scaler_Delayer(lost));
    }
}

Routine Car_Player::HPbar_White_Delayer(float maxHP, float curHP) {
    _canReInitWhite = false;
    co_await RealSeconds(kTrailLockSeconds);
    _canReInitWhite = true;
    co_await RealSeconds(kTrailWaitSeconds);

    // Taken after the waits, from where the trail stands by then. From 1 down to 0.7 the step is
    // 0.01 a frame; after a repair it is negative and the trail grows.
    const float step = (_lastHP_percent - curHP / maxHP) / kTrailFrames;
    for (int frame = 0; frame < kTrailFrames; ++frame) {
        _lastHP_percent -= step;
        SetFill(*HPbar_White, _lastHP_percent);
        co_await NextFrame();
    }
}

Routine Car_Player::HPbar_Scaler_Delayer(float dmg) {
    const auto resize = [this](float size) { HPbarContainer->SetLocalScale({size, size, 1}); };
    // A hit may cut into the shrinking below, so growth starts from the present size and the frame
    // does not jump.
    const float start = HPbarContainer->LocalScale().x;
    // A loss of 0.2 swells the frame to 1 + 0.2 * 5 = 2; from a loss of 0.3 upward it stays at
    // 2.5.
    const float swollen = std::min(1 + dmg * kSwellPerLoss, kLargestSwell);

    _isIncreasingScaleHPBar = true;
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kSwellSeconds;
        resize(Lerp(start, swollen, t));
        co_await NextFrame();
    }
    co_await RealSeconds(kSwellHoldSeconds);
    // Lowered before the shrinking, so that a new hit can swell the frame again; during growth and
    // hold it cannot.
    _isIncreasingScaleHPBar = false;
    for (float t = 1; t > 0;) {
        t -= Time::Delta();
        resize(Lerp(1.f, swollen, t));
        co_await NextFrame();
    }
}

} // namespace gm
