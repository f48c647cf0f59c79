#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class ScrollBar;
class ScrollView;
class Widget;

// Glides a horizontal page to a place along it, through the page's scroll bar.
class ScrollSystem : public Component {
public:
    Ref<ScrollBar> scrollBar;
    Ref<Widget> contentGrid;
    Ref<ScrollView> scrollRect;
    float step = 0.03f; // of the whole way, each frame

    float WidthVizualized() const;
    float WidthMax() const;
    float WidthDelta() const { return WidthMax() - WidthVizualized(); }

    // Glides to the place, from 0 (the page's start) to 1 (its end), in place of any glide under way.
    void ScrollTo(float percent);
    // Stands the page at the place at once, stopping any glide.
    void JumpTo(float percent);
    bool IsScrolling() const { return _navigationScroller_Cor.IsRunning(); }

    void OnCreate() override;

protected:
    // Runs the routine in place of any glide under way, so that the newest request wins.
    void Scroll(Routine routine);
    Routine Glide(float percent);

private:
    RoutineHandle _navigationScroller_Cor;
    Ref<Widget> _rectTransformScroll;
};

} // namespace gm
