#include "gameplay/cars/gadgets/car_powershield.h"

#include "engine/render/mesh_renderer.h"
#include "gameplay/config/gadgets_config.h"

namespace gm {

void Car_Powershield::Init(const Prices* objectAbstractUpgrade) {
    const auto* upgrade = Unpack<Gadgets_Config::Upgrade_Powershield>(objectAbstractUpgrade);
    if (!upgrade)
        return;
    _maxShieldHP = _currentShieldHP = upgrade->ShieldPoints;
    _active = true;
    Show();
}

void Car_Powershield::SetDamageToShield(float& damage) {
    const float before = _currentShieldHP;
    if (before <= 0)
        return;
    SetCurrenShieldHP(before - damage);
    damage = std::max(damage - before, 0.f);

    if (_currentShieldHP > 0) {
        ShieldRenderer->OwnMaterial().SetFloat("damageRate", 1 - _currentShieldHP / _maxShieldHP);
        OnUse.Fire();
    } else {
        OnBurst.Fire();
        ShieldOff();
    }
}

void Car_Powershield::SetConnector(Ref<Node> connector) {
    _connector = connector;
    if (!connector)
        return;
    _shieldGFX_GO->SetParent(nullptr);
    _shieldGFX_GO->SetPose(connector->Position(), Quat::Identity);
}

void Car_Powershield::Show() {
    SetShown(true);
    _shieldGFX_GO->SetActive(true);
}

void Car_Powershield::ShieldOff() {
    SetShown(false);
    _shieldGFX_GO->SetActive(false);
}

void Car_Powershield::OnEnable() {
    Car_Gadget::OnEnable();
    if (_active)
        Show();
}

// The bubble is no child of the car, and would hang in the air without it.
void Car_Powershield::OnDisable() {
    if (_shieldGFX_GO && _connector)
        _shieldGFX_GO->SetActive(false);
}

// Also once the level is won and the gadgets are off, since the car rolls on.
void Car_Powershield::OnLateFrame() {
    if (_connector)
        _shieldGFX_GO->SetPosition(_connector->Position());
}

void Car_Powershield::OnDestroy() {
    if (_shieldGFX_GO)
        _shieldGFX_GO->Destroy();
}

} // namespace gm
