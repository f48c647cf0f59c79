/*
 * Turns lasting trigger contact into damage, sent to the car through GetDmgByType whenever Touch
 * yields one. The saw and the drill share Cut, which restarts a timer that OnFrame runs out to
 * lower the sound again. The snow shovel and the flamer hold back only their extra effect, a sound
 * or a burn, by comparing Time::Now() with a stored next time; their damage isn't held back.
 */
#include "gameplay/cars/rams/grinding_rams.h"

#include "engine/sound/sound.h"
#include "gameplay/audio/studio_event_emitter_controller.h"
#include "gameplay/cars/car.h"

namespace gm {

void CuttingRam::Cut(const Collider& other) {
    const Ref<Car> car = Touch(other);
    if (!car)
        return;
    // A contact restarts the count, so with timeToOFF at 0.5 the sound falls only after more than
    // half a second without one.
    _curTime = 0;
    // The exchange lets only the first contact of a series start the rise.
    if (!std::exchange(_isCollising, true))
        studioEventEmitterController->StartChangingParamToVal(1);
    OnUse.Fire();
    car->GetDmgByType(node(), Car::DamageType::Ram, _damage, nullptr);
}

void CuttingRam::OnFrame() {
    if (!_isCollising)
        return;
    _curTime += Time::Delta();
    _isCollising = _curTime <= timeToOFF;
    if (!_isCollising)
        studioEventEmitterController->StartChangingParamToVal(0);
}

void Car_Saw::OnTriggerStay(Collider& other) {
    if (_active)
        Cut(other);
}

void Ram_Drill::OnTriggerStay(Collider& other) {
    if (_active || !InGarage())
        Cut(other);
}

void Ram_SnowShowel::OnTriggerStay(Collider& other) {
    const Ref<Car> car = _active || !InGarage() ? Touch(other) : nullptr;
    if (!car)
        return;
    if (Time::Now() >= _nextSoundTime) {
        _nextSoundTime = Time::Now() + timeToNextPlayOneShot;
        Sound::PlayOneShot(refSound_Hit, node().Position());
    }
    OnUse.Fire();
    car->GetDmgByType(node(), Car::DamageType::Ram, _damage, nullptr);
}

void Car_Flamer::OnTriggerStay(Collider& other) {
    const Ref<Car> car = _active ? Touch(other) : nullptr;
    if (!car)
        return;
    if (Time::Now() >= _nextBurnTime) {
        _nextBurnTime = Time::Now() + _timeReload;
        car->Flame(_time, _damage, FlameType);
    }
    OnUse.Fire();
    car->GetDmgByType(node(), Car::DamageType::Flame, _damage, nullptr);
}

} // namespace gm
