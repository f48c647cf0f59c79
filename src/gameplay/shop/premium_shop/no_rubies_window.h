#pragma once

#include "engine/scene/routine.h"
#include "gameplay/shop/button_tile.h"

namespace gm {

class Animator;

// The short note that the rubies are short for a common item. A tap on it puts it away early.
class Map_PremiumShop_NoRubiesWindow : public ButtonTile {
public:
    Ref<Animator> ShowAnimator; // "is_ON"
    Ref<Button> But;

    void Init();
    // Shown for 3 s; a second show starts the 3 s again.
    void Show();
    void Press();
    void Hide();

private:
    void BindButtons() override;
    Routine ShowForAWhile();

    RoutineHandle _showing;
};

} // namespace gm
