#pragma once

#include "content/cinematics/film.h"

namespace gm::films {

// What a staged film hands to the component that plays it. Places are empty holders that the component fills with
// the player's car or the freed car, as they are when the film runs.
struct Staged {
    Animator* Clip = nullptr;
    Node* Camera = nullptr;
    Node* PlayerPlace = nullptr;
    Node* FreedPlace = nullptr;
    Node* Gator = nullptr; // the gator as the cinema's replay shows it, caged
};

// Each stages its film below `root`, which stands on the ground where the film is set. A film that `waits` starts on
// the animator's "is_ON"; the others start at once.
Staged AlienInvasion(Node& root, bool waits);
Staged CivilsTransformation(Node& root, bool waits);
Staged CarsKidnapping(Node& root);
Staged RocketDestruction(Node& root);
Staged BossIntro(Node& root, int boss); // 1, 2 or 3
Staged BossDefeat(Node& root);
// In a level: "is_CINEMATIC" plays the break-out, whose event hands back to the level; "is_GATOR" then flies the gator
// off in "gator_rocket". For the cinema the whole of it plays through to its end.
Staged GatorRescue(Node& root, bool forCinema);

// A place is drawn with the player's starter in the cinema, and left empty in a level.
void FillForCinema(Staged& staged);

} // namespace gm::films
