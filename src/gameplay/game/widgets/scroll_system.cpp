#include "gameplay/game/widgets/scroll_system.h"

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

void ScrollSystem::ScrollTo(float percent) {
    StopRoutine(_navigationScroller_Cor);
    // A page that fits its view gives its callers 0 / 0, and a glide towards NaN would never end.
    _navigationScroller_Cor = StartRoutine(Glide(std::isnan(percent) ? 0 : Clamp01(percent)));
}

Routine ScrollSystem::Glide(float percent) {
    while (scrollBar->Value() != percent) {
        scrollBar->SetValue(GameFuncs::ChangeValToByStep(scrollBar->Value(), percent, step));
        co_await NextFrame();
    }
}

} // namespace gm
