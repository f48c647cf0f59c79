/*
 * Turns upgrade records into benefits for the player's car: one lasting speed bonus, or a routine
 * that supplies turbo, bombs or healing. The supplying kinds store their numbers in Init and then
 * call BeginSupply, which finds the player and starts their Supply loop. Those loops use the
 * player without checking it, because they start only when there is one.
 */
#include "gameplay/cars/gadgets/supply_gadgets.h"

#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr int kGaugeSteps = 10;
constexpr int kBombsPerDelivery = 1;

} // namespace

void Car_Speedbooster::Init(const Prices* objectAbstractUpgrade) {
    const auto* upgrade = Unpack<Gadgets_Config::Upgrade_Speedbooster>(objectAbstractUpgrade);
    const Ref<Car_Player> player = PlayerInLevel();
    // The exchange stands last, so the flag is used up only when both record and player are there.
    // An Init outside a level leaves the bonus still to be given, and a second one in a level adds
    // nothing.
    if (!upgrade || !player || std::exchange(_setedSpeed, true))
        return;
    player->SetSpeedGadget(upgrade->PercentAdd);
    OnUse.Fire();
}

void SupplyGadget::BeginSupply() {
    // A repeated Init ends the running loop first, so two loops never supply the car side by side.
    StopRoutine(_supply);
    _player = PlayerInLevel();
    if (_player)
        _supply = StartRoutine(Supply());
}

void Car_TurboEnforcer::Init(const Prices* objectAbstractUpgrade) {
    if (const auto* upgrade = Unpack<Gadgets_Config::Upgrade_TurboEnforcer>(objectAbstractUpgrade)) {
        _percentAdd = static_cast<float>(upgrade->AddPercentInSecond);
        BeginSupply();
    }
}

Routine Car_TurboEnforcer::Supply() {
    while (true) {
        // The wait comes before the test, so an inactive gadget looks again once a second instead
        // of spinning.
        co_await Seconds(1);
        if (!_active)
            continue;
        const float before = _player->Turbo_CurrentPercent;
        _player->TurboAdd(_percentAdd);
        // Comparing the reserve before and after keeps the gadget silent when the addition did not
        // raise it.
        if (_player->Turbo_CurrentPercent > before)
            OnUse.Fire();
    }
}

void Car_Bombreplicator::Init(const Prices* objectAbstractUpgrade) {
    if (const auto* upgrade = Unpack<Gadgets_Config::Upgrade_Bombreplicator>(objectAbstractUpgrade)) {
        _timeToNext = upgrade->TimeToNext;
        BeginSupply();
    }
}

// A delivery waits to begin while the gadget is off, and once begun runs its ten steps through; the gauge stands at its
// last step meanwhile.
Routine Car_Bombreplicator::Supply() {
    TimeRenderer->SetLocalScale({0, 1, 1});
    while (true) {
        co_await Until([this] { return _active; });
        for (int step = 0; step < kGaugeSteps; ++step) {
            // The cast avoids integer division, which would give 0 at every step. The gauge goes
            // through 0, 0.1 and so on to 0.9, and the bomb comes a tenth of the time after that.
            TimeRenderer->SetLocalScale({static_cast<float>(step) / kGaugeSteps, 1, 1});
            co_await Seconds(_timeToNext / kGaugeSteps);
        }
        Deliver();
        co_await NextFrame();
    }
}

void Car_Bombreplicator::Deliver() {
    // Only the notice depends on the HUD; the bomb is added without it too.
    if (const Ref<HUD_Controller> hud = Level_Controller::PlayPanel())
        hud->PickingBoosters->AddPickingCollectibleToShowList(CollectibleObject::Type::Bomb, kBombsPerDelivery);
    _player->AddBomb(kBombsPerDelivery);
    OnUse.Fire();
}

void Car_Medikit::Init(const Prices* objectAbstractUpgrade) {
    if (const auto* upgrade = Unpack<Gadgets_Config::Upgrade_Medikit>(objectAbstractUpgrade)) {
        pointsHpHealing = upgrade->pointsHpHealing;
        timeToCheckPlayerHP = upgrade->timeToCheckPlayerHP;
        BeginSupply();
    }
}

Routine Car_Medikit::Supply() {
    Node& car = _player->node();
    _gfxGO = Templates::Load(kEffectPath).InstantiateWith([](Node& effect) { effect.SetActive(false); }, car);

    while (true) {
        co_await Seconds(timeToCheckPlayerHP);
        // At full points nothing is healed or shown, and the next look comes after another whole
        // wait.
        if (_active && _player->HP_CurrentPoints < _player->HP_StartPoints) {
            _player->AddMedkitHp(pointsHpHealing);
            _gfxGO->SetActive(true);
            // Gone a frame before the next heal, which shows it afresh. On the shared helper, so that it goes even when
            // the car is switched off within the wait, which ends this routine.
            GameFuncs::Instance().DoActionAfterTime(timeToCheckPlayerHP, Bind(this, &Car_Medikit::HideEffect));
            OnUse.Fire();
        }
        co_await NextFrame();
    }
}

void Car_Medikit::HideEffect() {
    // The delayed call can arrive after the effect is gone.
    if (_gfxGO)
        _gfxGO->SetActive(false);
}

} // namespace gm
