#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

class ScrollView;
class Widget;

// Scrolls a long list smoothly to an entry or to the first entry of a kind, and can pin it where it stands.
class Garage_ScrollController : public Component {
public:
    struct GatgetsScroll {
        Gadgets_GetInfos::Types SectorType = Gadgets_GetInfos::Types::none;
        Ref<Widget> GatgetRectTransform; // heads that kind's entries
    };

    std::vector<GatgetsScroll> GatgetsPosInScroll;
    Ref<ScrollView> scroll;
    Ref<Widget> grid_equipment; // the list's content; its first child is the first entry
    float SpeedScroll = 10;     // share of the way per second

    // Brings the entry at that vertical position to where the first entry stands at the top.
    void CenterToItem(float acnhoredPosY);
    void CenterToItem(const Widget& entry);
    // Scrolls so that the middle of a widget inside one of the entries stands `fromTop` units below the view's top;
    // while the tutorial holds the list, just far enough to show it whole.
    void CenterToChild(const Widget& child, float fromTop);
    void ScrollToGatgetByEnum(Gadgets_GetInfos::Types type);
    void FixedScroll();
    void UnFixedScroll() { _isFixed = false; }
    void SetTutorial() { _tutorialActive = true; }
    float Target() const { return _verY; }
    bool IsScrollingToItem() const { return _isScrollingToItem; }

    // The normalised position (1 the top) that brings an entry `below` units under the first one into its place,
    // for a content that travels `travel` units. A list that fits its view does not move from the top.
    static float TargetFor(float below, float travel);

private:
    void OnFrame() override;
    void ScrollTo(float acnhoredPosY);
    float ScrolledToShow(const Widget& child, float pixelsPerUnit) const;

    static constexpr float kMinDelta = 0.005f; // the snap distance
    static constexpr float kViewMargin = 8;    // units kept between a child brought into view and the view's edge

    float _verY = 1;
    bool _isScrollingToItem = false;
    bool _isFixed = false;
    bool _tutorialActive = false;
};

} // namespace gm
