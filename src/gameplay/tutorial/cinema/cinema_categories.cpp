/*
 * Draws the cinema's tab bar and passes tab presses up to its owner. A press travels from a button
 * through the bar to the callback given to Init, and changes no look by itself. The owner answers
 * with SetButState, which lights the matching tab and turns off the others, so a refused press
 * leaves the bar as it was.
 */
#include "gameplay/tutorial/cinema/cinema_categories.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

using Types = Cinema_CateroriesEnum::Types;

void SetShown(const Ref<Animator>& animator, bool shown) {
    if (animator)
        animator->SetBool(tutorial_anim::kIsOn, shown);
}

} // namespace

void Cinema_Categories_Button::OnEnable() {
    _presses.Listen(this, {{Selected_Btn, &Cinema_Categories_Button::SelectedPress},
                           {Unselected_Btn, &Cinema_Categories_Button::UnselectedPress}});
}

void Cinema_Categories_Button::Selected(Types selectedType) {
    SetShown(ShowAnimator, selectedType == type);
}

// A tab that is already open stays open: the panel ignores the press.
void Cinema_Categories_Button::SelectedPress() {
    if (_onPress)
        _onPress(type);
}

void Cinema_Categories_Button::UnselectedPress() {
    if (_onPress)
        _onPress(type);
}

// Map_UI_Cinema::Show calls this at each opening, so the callbacks are replaced each time. The
// owner lets two frames pass after it before making the first press.
void Cinema_Categories::Init(Action<Types> onCategory) {
    node().SetActive(true);
    _onCategory = std::move(onCategory);
    for (const Ref<Cinema_Categories_Button>& button : categoriesBtns)
        button->Init(Bind(this, &Cinema_Categories::CategoryPress));
}

void Cinema_Categories::CategoryPress(Types type) {
    if (_onCategory)
        _onCategory(type);
}

void Cinema_Categories::SetButState(Types type) {
    for (const Ref<Cinema_Categories_Button>& button : categoriesBtns)
        button->Selected(type);
}

void Cinema_Categories::Show() {
    SetShown(ShowAnimator, true);
}

void Cinema_Categories::Hide() {
    SetShown(ShowAnimator, false);
}

} // namespace gm
