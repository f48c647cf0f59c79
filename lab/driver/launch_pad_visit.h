#pragma once

#include <string>

#include "lab/driver/player.h"

namespace gm::lab {

// What a trip from the map to the launch pad and back came to.
struct PadVisit {
    bool HasSeenRocketFall = false; // the map's film of the rocket shot down played on the way
    bool HasReachedPad = false;
    int Installed = 0; // parts put on the rocket on this visit
    int OnRocket = 0, Parts = 0;
    bool IsRestoredOnMap = false; // the map, back from the pad, shows the rocket whole
    std::string Trouble;          // why it gave up
};

// Starts the game as a player does on the save, and from the map goes to the launch pad by taps: through the film of
// the rocket shot down when the map plays it, else by tapping the rocket on the planet, turning the planet until it
// shows. On the pad it installs every part that was found, then goes back to the map and looks at the rocket there.
PadVisit VisitLaunchPad(Session& session, Player& person);

} // namespace gm::lab
