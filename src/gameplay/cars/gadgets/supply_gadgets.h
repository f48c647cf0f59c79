#pragma once

#include "gameplay/cars/gadgets/car_gadget.h"

// The gadgets that give the player's car something. They work only in a level.
namespace gm {

// Raises top speed and acceleration, once and for good.
class Car_Speedbooster : public Car_Gadget {
public:
    void Init(const Prices* objectAbstractUpgrade) override;

private:
    bool _setedSpeed = false;
};

// A gadget that runs one routine from Init until it is disabled, idling while it is not activated.
class SupplyGadget : public Car_Gadget {
protected:
    // Does nothing outside a level.
    void BeginSupply();
    virtual Routine Supply() = 0;

    Ref<Car_Player> _player;

private:
    void OnDisable() override { StopRoutine(_supply); }

    RoutineHandle _supply;
};

// Adds turbo every second.
class Car_TurboEnforcer : public SupplyGadget {
public:
    void Init(const Prices* objectAbstractUpgrade) override;

private:
    Routine Supply() override;

    float _percentAdd = 0;
};

// Builds bombs, one after another.
class Car_Bombreplicator : public SupplyGadget {
public:
    Ref<Node> TimeRenderer; // a gauge: its x scale is the next bomb's progress

    void Init(const Prices* objectAbstractUpgrade) override;

private:
    Routine Supply() override;
    void Deliver();

    float _timeToNext = 1;
};

// Heals the car every so often.
class Car_Medikit : public SupplyGadget {
public:
    static constexpr std::string_view kEffectPath = "GFXs/GFX_gadgetHill";

    float timeToCheckPlayerHP = 10;
    float pointsHpHealing = 10;

    void Init(const Prices* objectAbstractUpgrade) override;

private:
    Routine Supply() override;
    void HideEffect();

    Ref<Node> _gfxGO;
};

} // namespace gm
