#include "gameplay/cars/car_on_car_effect.h"

#include "engine/particles/particle_system.h"

namespace gm {
namespace {

constexpr float kFadeSeconds = 1;

} // namespace

void Car_OnCar_Effect::Init(Node& target) {
    SetEmition(true);
    SetOn(false);
    _target = target;
    node().SetPosition(target.Position());
}

void Car_OnCar_Effect::SetOn(bool on) {
    if (On_Obj)
        On_Obj->SetActive(on);
}

void Car_OnCar_Effect::SetEmition(bool on) {
    for (const Ref<ParticleSystem>& particles : Particles)
        particles->SetEmission(on);
}

void Car_OnCar_Effect::End() {
    if (node().IsActive())
        StartRoutine(SwitchOff());
}

Routine Car_OnCar_Effect::SwitchOff() {
    SetEmition(false);
    co_await Seconds(kFadeSeconds);
    node().SetActive(false);
}

// Each frame rather than each step, or it would trail behind the car as it is drawn.
void Car_OnCar_Effect::OnLateFrame() {
    if (_target)
        node().SetPosition(_target->Position());
}

void Car_OnCar_Effect::OnDisable() {
    SetEmition(false);
    _target = nullptr;
    SetOn(false);
    node().SetActive(false);
}

} // namespace gm
