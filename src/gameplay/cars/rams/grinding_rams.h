#pragma once

#include "gameplay/cars/rams/car_ram.h"
#include "gameplay/game/pool.h"

// The rams that hurt on every physics step of contact. OnUse fires on each of those steps.
namespace gm {

class StudioEventEmitterController;

// A spinning tool, whose sound rises while it cuts.
class CuttingRam : public Car_Ram {
public:
    Ref<StudioEventEmitterController> studioEventEmitterController;
    float timeToOFF = 0.5f; // seconds without contact until the sound falls again

protected:
    void Cut(const Collider& other);

private:
    void OnFrame() override;

    bool _isCollising = false;
    float _curTime = 0;
};

class Car_Saw : public CuttingRam {
    void OnTriggerStay(Collider& other) override;
};

// In a level, nothing switches it off.
class Ram_Drill : public CuttingRam {
    void OnTriggerStay(Collider& other) override;
};

// In a level, nothing switches it off.
class Ram_SnowShowel : public Car_Ram {
public:
    std::string refSound_Hit;
    float timeToNextPlayOneShot = 0.5f;

private:
    void OnTriggerStay(Collider& other) override;

    double _nextSoundTime = 0;
};

// Also sets its victim on fire.
class Car_Flamer : public Car_Ram {
public:
    Pool::FlamesOnCar FlameType = Pool::FlamesOnCar::none;

private:
    void OnTriggerStay(Collider& other) override;

    double _nextBurnTime = 0;
};

} // namespace gm
