#pragma once

#include "engine/scene/component.h"

namespace gm {

// The cinema building on a planet of the map, and the marker over it that says a reward panel can be taken. The
// building opens with a star on level 1_5.
class Map_Cinema_Marker : public Component {
public:
    static constexpr int kLastPanelForMarker = 9; // with more panels taken the line is done
    static constexpr int kFramesBetweenChecks = 61;

    Ref<Node> Marker;
    Ref<Node> PointToRotate; // where the map's camera turns to show the building
    Ref<Node> CinemaOnGO;    // the building itself
    Ref<Node> SideBarButton; // the map's other way in: there only while the building is, and not in the tutorial

    // Asked again each time, so that a panel that has just opened counts.
    bool IsHaveMarker();
    // Shows the building once it is unlocked, with the marker off until the next check.
    void TryEnableCinema();
    // The tutorial takes the building over for good: its marker and the side bar's way in stay hidden.
    void SetTutorial();
    void SetMarkerState(bool state);
    void ReInitMarket();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool _isHaveMarker = false;
    int _counter = 0;
    bool _tutorial = false;
    bool _isUnlocked = false;
};

} // namespace gm
