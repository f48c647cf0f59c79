#pragma once

#include "gameplay/cars/gadgets/car_gadget.h"

namespace gm {

class MeshRenderer;

// A bubble that takes hits in the car's place until it is worn out. OnUse fires for each hit that it survives.
class Car_Powershield : public Car_Gadget {
public:
    Ref<Node> _shieldGFX_GO;          // the bubble
    Ref<MeshRenderer> ShieldRenderer; // its material shows the wear, as "damageRate"
    Event<> OnBurst;

    void Init(const Prices* objectAbstractUpgrade) override;
    // Leaves in `damage` what the car must still take.
    void SetDamageToShield(float& damage);
    // Detaches the bubble, which follows the connector from then on, and goes when this component does.
    void SetConnector(Ref<Node> connector);
    void Show();
    void ShieldOff();

    float CurrenShieldHP() const { return _currentShieldHP; }
    void SetCurrenShieldHP(float points) { _currentShieldHP = Clamp(points, 0, _maxShieldHP); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    float _maxShieldHP = 100;
    float _currentShieldHP = 0;
    Ref<Node> _connector;
};

} // namespace gm
