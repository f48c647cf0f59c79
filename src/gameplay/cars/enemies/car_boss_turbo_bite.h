#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

#include <memory>

namespace gm {

class Animator;
class Car;
class Car_Boss_2;
struct Material;

// The dashing boss's giant jaws. While they are armed they fade in and grow, and the level's light dims.
class CarBoss_TurboBite : public Component {
public:
    Ref<Animator> biteAnimator; // "is_ON" while armed, "is_BITE" for the snap
    Ref<Node> jawLeft_Transform, jawRight_Transform;
    Ref<Node> biteEffectGO;
    std::shared_ptr<Material> jawMaterial; // fades by its colour's alpha

    float alphaSpeed = 1; // a second; fading out is twice as fast
    float scaleSpeed = 1; // a second
    float reloadTime = 2;
    float light_Speed = 1; // intensity a second
    float minLightIntensity = 0.35f;

    void Init(Car_Boss_2& carBoss2);
    // Arms the jaws, unless they are still fading or reloading.
    void Show();
    // Disarms them; they fade away.
    void Hide() { _isBites = false; }
    bool IsBiting() const { return _isBites; }
    // Snaps, if armed.
    void Bite(Car& targetCar);
    // Hides the jaws and the bite's effect, and restores the light, all at once.
    void Disable();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine BiteCorut();
    Routine Grow();
    Routine RestoreLight();
    void BrightenAtOnce(); // when the light is dimmed
    void SetJawAlpha(float alpha);
    void SetLight(float intensity);

    Ref<Car_Boss_2> _carBoss2;
    Action<float> OnLightCheng;
    float _light_StartIntensity = 0.8f;
    std::optional<float> _lightIntensity; // while the light is dimmed
    std::optional<float> _startJawsScale;
    bool _isBites = false;
    RoutineHandle _bite_Cor;
};

} // namespace gm
