#pragma once

#include "gameplay/garage/markers/marker_system.h"

namespace gm {

class Picture;

// The small "!" marks on the map's buttons that say something waits: a cinema reward, a rocket part to fit, today's
// bonus, a weekly reward, something to buy in the garage, and the gift box that can be opened now. It keeps the
// garage's per-item setters empty and uses their answers alone.
class Map_UI_MarkersController : public MarkerSystem {
public:
    Ref<Node> markerBtnLocationGO, markerBtnDailyBonusGO, markerBtnWeeklyMissionGO, markerBtnGarageGO;
    Ref<Node> markerCinemaGO, markerRocketGO, markerGiftBoxGO;
    Ref<Picture> imgGiftBox;
    float timeToReInitMarkerGiftBox = 1; // seconds

    // Does nothing while the tutorial runs, unless it was skipped.
    void ReInit();
    // The category marks only: the cinema's, the rocket's and the gift box's stay.
    void OffAll();
    void ReInitMarker_CinemaInLocation();
    void ReInitMarker_RocketInLocation();
    void ReInitMarker_DailyBonus();
    void ReInitMarker_WeeklyMissions();
    void ReInitMarker_Garage();
    void ReInitMarkerGiftBox();
    void SetMarkerStateCinemaInLocation(bool state);

private:
    void OnFrame() override;

    float _currentTimeToReInitMarkerGiftBox = 0;
    bool _isHaveMarkerGiftBox = false;
};

} // namespace gm
