/*
 * Opens the cinema building and keeps its marker in step with the reward line. Unlocking is looked
 * up in TryEnableCinema alone and remembered; after that a periodic check turns the marker on or
 * off as the line's wait ends or starts. Each change also goes to the map's marker controller, if
 * there is one. Once the tutorial has taken over, marker changes are refused.
 */
#include "gameplay/tutorial/map_cinema_marker.h"

#include "gameplay/map/map_controller.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

constexpr int kOpeningPack = 1;
constexpr int kOpeningLevel = 5;

bool IsCinemaUnlocked() {
    const Progress::Levels::PackClass::LevelClass* level = Progress::levels().GetLevel(kOpeningPack, kOpeningLevel);
    return level && level->StarsCurrent > 0;
}

} // namespace

void Map_Cinema_Marker::OnCreate() {
    TryEnableCinema();
}

void Map_Cinema_Marker::TryEnableCinema() {
    SetMarkerState(false);
    _isUnlocked = IsCinemaUnlocked();
    if (CinemaOnGO)
        CinemaOnGO->SetActive(_isUnlocked);
    if (SideBarButton)
        SideBarButton->SetActive(_isUnlocked && !_tutorial);
}

void Map_Cinema_Marker::OnFrame() {
    // The counter stands still while the cinema is locked; afterwards each 61st frame makes a
    // check.
    if (!_isUnlocked || ++_counter < kFramesBetweenChecks)
        return;
    _counter = 0;
    ReInitMarket();
}

void Map_Cinema_Marker::ReInitMarket() {
    if (!Marker)
        return;
    const Progress::Cinema& cinema = Progress::cinema();
    const bool panelOpen = cinema.IsPaneTimeEnd();
    // With 9 panels taken the marker can still come on, with 10 it cannot.
    if (!_isHaveMarker && cinema.CollectedPanelsCount <= kLastPanelForMarker && panelOpen && !Marker->IsActiveSelf())
        SetMarkerState(true);
    else if (_isHaveMarker && !panelOpen && Marker->IsActiveSelf())
        SetMarkerState(false);
}

void Map_Cinema_Marker::SetMarkerState(bool state) {
    if (_tutorial)
        return;
    _isHaveMarker = state;
    if (Marker)
        Marker->SetActive(state);
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (map && map->markersController)
        map->markersController->SetMarkerStateCinemaInLocation(state);
}

void Map_Cinema_Marker::SetTutorial() {
    // The marker goes off before the flag is set, because SetMarkerState does nothing once it is.
    SetMarkerState(false);
    _tutorial = true;
    if (SideBarButton)
        SideBarButton->SetActive(false);
}

// A building that is not open yet has nothing to offer, whatever the cinema's line says.
bool Map_Cinema_Marker::IsHaveMarker() {
    ReInitMarket();
    return _isUnlocked && _isHaveMarker;
}

} // namespace gm
