#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;

// The big shouts that praise a kill.
class HUD_Shauts : public Component {
public:
    Ref<Animator> StateAnimator;
    Ref<Node> Text_X2, Text_X3, Text_Maniac;                   // lettered, so that they follow the language
    Ref<Node> Text_X2_Sound, Text_X3_Sound, Text_Maniac_Sound; // each plays when it is activated
    Ref<Animator> TurboBiteAnimator, HidenKillAnimator, GotchaAnimator;

    void DoubleKill(int count);
    void ShowTurboBite();
    void ShowHidenKill();
    void ShowGotcha();
};

} // namespace gm
