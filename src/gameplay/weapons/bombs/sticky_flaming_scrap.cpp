#include "gameplay/weapons/bombs/sticky_flaming_scrap.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_enemy.h"

namespace gm {
namespace {

// Sits on a car that scraps have stuck to. A car that is removed outright takes its children with it, so before that
// happens the scraps on it are sent back to their bomb, which needs them for its next throw.
class StuckScrapsKeeper : public Component {
    void OnDestroy() override {
        for (const Ref<StickyFlamingScrap>& scrap : node().GetAllInChildren<StickyFlamingScrap>(Include::Inactive)) {
            if (scrap)
                scrap->LetGo();
        }
    }
};

} // namespace

void StickyFlamingScrap::ReInit(Ref<Node> home) {
    _collisionCar = nullptr;
    _checkIsCollisionCar = true;
    _currentTime = 0;
    if (RB)
        RB->SetKinematic(false);
    _active = true;
    if (home)
        _home = home;
}

void StickyFlamingScrap::OnTriggerEnter_TrapAction(Collider&, Car_Enemy& car) {
    StickingToCar(car);
}

void StickyFlamingScrap::OnTriggerEnter_TrapAction(Collider&, Car_Civil& car) {
    StickingToCar(car);
}

void StickyFlamingScrap::StickingToCar(Car& car) {
    if (!_active || !_checkIsCollisionCar || car.IsDeath)
        return;
    _checkIsCollisionCar = false;
    _collisionCar = car;
    if (RB)
        RB->SetKinematic(true);
    node().SetParent(car.node());
    car.node().GetOrAdd<StuckScrapsKeeper>();
}

void StickyFlamingScrap::ReturnHome() {
    _collisionCar = nullptr;
    if (_home && !node().IsWithin(*_home))
        node().SetParent(_home);
}

void StickyFlamingScrap::LetGo() {
    _active = false;
    ReturnHome();
    if (RB)
        RB->SetKinematic(false);
}

void StickyFlamingScrap::OnPhysicsStep() {
    if (!_active || _checkIsCollisionCar)
        return;
    // A car that has died, or become a cocoon, is not burnt any longer; the scrap must not go down with it.
    if (!_collisionCar || _collisionCar->IsDeath) {
        LetGo();
        return;
    }
    _currentTime += Time::Delta();
    if (_currentTime <= TimeToDamage)
        return;
    _currentTime = 0;
    _collisionCar->GetDmgByType(node(), Car::DamageType::Flame, Damage, nullptr);
}

} // namespace gm
