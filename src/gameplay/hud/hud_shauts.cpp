/*
 * Plays the praise for kills. The combo shout starts its animator state directly and picks one of
 * three words with its sound, while the other shouts each set a trigger on an animator of their
 * own.
 */
#include "gameplay/hud/hud_shauts.h"

#include "engine/animation/animator.h"
#include "gameplay/hud/hud_anim.h"

namespace gm {
namespace {

// Switching a sound off and on again plays it anew.
void Choose(Node& words, Node& sound, bool isChosen) {
    words.SetActive(isChosen);
    sound.SetActive(false);
    sound.SetActive(isChosen);
}

} // namespace

void HUD_Shauts::DoubleKill(int count) {
    StateAnimator->Play("comboShaut_SHOW");
    Choose(*Text_X2, *Text_X2_Sound, count == 2);
    Choose(*Text_X3, *Text_X3_Sound, count == 3);
    // Takes each count that is neither 2 nor 3, so 4 and 9 kills shout the same.
    Choose(*Text_Maniac, *Text_Maniac_Sound, count != 2 && count != 3);
}

void HUD_Shauts::ShowTurboBite() {
    TurboBiteAnimator->SetTrigger(hud_anim::kIsOn);
}

void HUD_Shauts::ShowHidenKill() {
    HidenKillAnimator->SetTrigger(hud_anim::kIsOn);
}

void HUD_Shauts::ShowGotcha() {
    GotchaAnimator->SetTrigger(hud_anim::kPicking);
}

} // namespace gm
