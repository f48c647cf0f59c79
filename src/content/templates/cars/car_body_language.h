#pragma once

#include "content/models/cars/car_rig.h"
#include "engine/scene/component.h"

namespace gm {

class Car;
class ParticleSystem;

// Shows what a car is going through: it breathes at rest, squats when it speeds up, steers its wheels, raises dust in a
// drift, squashes when it lands and flashes when it is hurt. It only watches the car.
class CarBodyLanguage : public Component {
public:
    // Call it in the car's Builder: it adds the dust and the exhaust to the rig.
    CarBodyLanguage(Car& car, const models::CarModel& model, const models::CarRig& rig);

private:
    // Swings about its target, and settles.
    struct Spring {
        float Advance(float target, float seconds);

        float Value = 0;
        float Speed = 0;
    };

    void OnEnable() override;
    void OnFrame() override;
    void Breathe();
    void Squat(Vec3 velocity);
    void Land(Vec3 velocity);
    void RaiseDust();
    void Flinch();

    Ref<Car> _car;
    Ref<Node> _body;
    Ref<MeshRenderer> _renderer;
    RefList<ParticleSystem> _wheelDust;
    Ref<ParticleSystem> _landingDust;
    bool _steers;
    bool _isPlayer;

    float _clock = 0;
    float _speedAhead = 0; // smoothed
    Spring _pitch, _squash;
    float _fallSpeed = 0;
    bool _wasDrifting = false;
    float _lastHitPoints = 0;
    float _sinceFlash = kInfinity; // seconds
    float _sinceCry = kInfinity;
};

} // namespace gm
