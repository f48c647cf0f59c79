#pragma once

#include "engine/scene/component.h"

namespace gm {

class ScrollBar;
class ScrollView;
class Widget;

// Glides a horizontal page to a place along it.
class ScrollSystem : public Component {
public:
    Ref<ScrollBar> scrollBar;
    Ref<Widget> contentGrid;
    Ref<ScrollView> scrollRect;
    float step = 0.03f; // of the whole way, each frame

    float WidthVizualized() const;
    float WidthMax() const;
    float WidthDelta() const { return WidthMax() - WidthVizualized(); }

    void ScrollTo(float percent);

    void OnCreate() override;

private:
    Routine Glide(float percent);

    RoutineHandle _navigationScroller_Cor;
    Ref<Widget> _rectTransformScroll;
};

} // namespace gm
