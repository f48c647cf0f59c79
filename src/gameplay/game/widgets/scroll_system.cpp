/*
 * Moves a page by writing its scroll bar's value, either at once or step by step in a routine. A
 * single handle holds the current glide, and both ScrollTo and JumpTo stop it before they act.
 */
#include "gameplay/game/widgets/scroll_system.h"

#include <cmath>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/game/game_funcs.h"

namespace gm {

void ScrollSystem::OnCreate() {
    _rectTransformScroll = scrollRect->node().Get<Widget>();
}

float ScrollSystem::WidthVizualized() const {
    return _rectTransformScroll->Width();
}

float ScrollSystem::WidthMax() const {
    return contentGrid->Width();
}

namespace {

// A page that fits its view gives its callers 0 / 0, and a glide towards NaN would never end.
float PlaceOnPage(float percent) {
    return std::isnan(percent) ? 0 : Clamp01(percent);
}

} // namespace

void ScrollSystem::ScrollTo(float percent) {
    Scroll(Glide(PlaceOnPage(percent)));
}

void ScrollSystem::JumpTo(float percent) {
    // A glide left running would pull the bar away from the new place on the next frame.
    StopRoutine(_navigationScroller_Cor);
    scrollBar->SetValue(PlaceOnPage(percent));
}

void ScrollSystem::Scroll(Routine routine) {
    StopRoutine(_navigationScroller_Cor);
    _navigationScroller_Cor = StartRoutine(std::move(routine));
}

Routine ScrollSystem::Glide(float percent) {
    // Ends only on exact equality, so the last step has to land on the target itself. At the
    // default step of 0.03 the whole way from 0 to 1 takes 34 steps.
    while (scrollBar->Value() != percent) {
        scrollBar->SetValue(GameFuncs::ChangeValToByStep(scrollBar->Value(), percent, step));
        co_await NextFrame();
    }
}

} // namespace gm
