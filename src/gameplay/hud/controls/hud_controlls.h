#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class Button;
class Car_Player;
class Label;
class Picture;

// One set of on-screen buttons. Content calls the four handlers with true on a press and false on the release.
class HUD_Controlls : public Component {
public:
    Ref<Node> containerLeft, containerRight;
    Ref<Button> btnTurbo, btnBomb;
    Ref<Animator> btnTurboScalerAnimator, btnBombScalerAnimator; // the tutorial's highlights; optional

    Ref<Label> BombBut_Counter;
    Ref<Picture> BombIco;
    Ref<Label> TurboBut_Current, TurboBut_Max;
    Ref<Picture> FillIco;
    Ref<Picture> FillProgress; // an arc that is full at 0.3 of a circle

    Action<> OnTurbo;

    void Init(Ref<Car_Player> controller);
    void OnControll(bool isOn);

    void LeftButton(bool press);
    void RightButton(bool press);
    void TurboButton(bool press);
    void BombButton(bool press);
    void PlayerCarTurboStop();

    void ChengTurbo(float current); // 0 to 100
    void ChengBomb(int count);

    // The next touch of the turbo button calls `onTurbo`, once.
    void SetTutorial(Action<> onTurbo);
    void SetStateAnimScalerBtnTurbo(bool isActive);
    void SetStateAnimScalerBtnBomb(bool isActive);

private:
    Ref<Car_Player> _player;
    bool _useAutoTurbo = false;
    bool _tutorial = false;
};

} // namespace gm
