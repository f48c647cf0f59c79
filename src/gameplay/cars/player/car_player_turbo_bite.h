#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

#include <memory>

namespace gm {

class Animator;
class Car;
struct Material;

// The giant jaws that charge while the turbo runs: they grow, the light dims and all other cars slow down. When they
// snap, a blast hurts the cars around by how long they charged.
class Car_Player_TurboBite : public Component {
public:
    Ref<Animator> BiteAnimator; // "is_ON" while charging, "is_BITE" for the snap
    Ref<Node> JawTop_Transform, JawBot_Transform;
    Ref<Node> BiteEffect;
    Ref<Node> ExplosionPoint;
    std::shared_ptr<Material> JawMaterial; // fades by its colour's alpha

    float AlphaSpeed = 1; // a second; fading out is twice as fast
    float ScaleSpeed = 1; // a second
    float ReloadTime = 2;
    float TurboPush_EnemyMultiplier = 500; // force for each unit of the victim's mass
    float TurboPush_Radius = 10;
    float StartMultiplier = 100; // times the car's bite
    float AddMultiplier_PerFrame = 0.5f;
    float Light_Speed = 1; // intensity a second
    float minLightIntensity = 0.25f;

    void Init(Car& car);
    // Starts a charge, unless the last one is still fading or reloading.
    void Show();
    // Disarms without a snap.
    void Hide() { _isBites = false; }
    bool IsBiting() const { return _isBites; }
    // Snaps, if armed.
    void BiteEnemy();
    // The blast alone.
    void Boom();
    void SetStartLightIntensity() { SetLight(_light_StartIntensity); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine BiteCorut();
    Routine Charge();
    Routine LightOff(float from);
    void SetJawAlpha(float alpha);
    void SetLight(float intensity);
    void SlowOtherCars(bool on);

    Ref<Car> _player;
    Action<float> OnLightCheng;
    float _light_StartIntensity = 0.8f;
    float _startJawsScale = 1;
    bool _isBites = false;
    bool _othersSlowed = false;
    float _multiplier = 0;
    RoutineHandle _biteCorut;
};

} // namespace gm
