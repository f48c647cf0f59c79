#include "gameplay/map/settings/page_dots.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"

namespace gm {

void FillPageDots(RefList<WidgetGroup>& dots, int count) {
    if (dots.empty() || !dots.front())
        return;
    const Node& firstDot = dots.front()->node();
    while (static_cast<int>(dots.size()) < count)
        dots.push_back(Clone(firstDot, firstDot.Parent()).Get<WidgetGroup>());
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->node().SetActive(static_cast<int>(i) < count);
}

void LightPageDot(const RefList<WidgetGroup>& dots, int active) {
    constexpr float kFaint = 0.5f;
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->Alpha = static_cast<int>(i) == active ? 1 : kFaint;
}

} // namespace gm
