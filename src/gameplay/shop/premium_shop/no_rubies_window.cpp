/*
 * Shows the note by switching an animator flag on, and a routine switches it off after
 * kShownSeconds unless a press does so earlier.
 */
#include "gameplay/shop/premium_shop/no_rubies_window.h"

#include "engine/animation/animator.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {
namespace {

constexpr float kShownSeconds = 3;

} // namespace

void Map_PremiumShop_NoRubiesWindow::Init() {
    node().SetActive(true);
}

void Map_PremiumShop_NoRubiesWindow::BindButtons() {
    Listen(But, &Map_PremiumShop_NoRubiesWindow::Press);
}

void Map_PremiumShop_NoRubiesWindow::Show() {
    // Without this stop, a note shown at 0 s and again at 2 s would be put away by the first
    // routine at 3 s instead of staying until 5 s.
    StopRoutine(_showing);
    _showing = StartRoutine(ShowForAWhile());
}

Routine Map_PremiumShop_NoRubiesWindow::ShowForAWhile() {
    ShowAnimator->SetBool(AnimId(shop_anim::kIsOn), true);
    co_await Seconds(kShownSeconds);
    ShowAnimator->SetBool(AnimId(shop_anim::kIsOn), false);
}

void Map_PremiumShop_NoRubiesWindow::Press() {
    Hide();
}

void Map_PremiumShop_NoRubiesWindow::Hide() {
    StopRoutine(_showing);
    ShowAnimator->SetBool(AnimId(shop_anim::kIsOn), false);
}

} // namespace gm
