#pragma once

#include "lab/driver/player.h"

namespace gm {

// Plays the first level as a new player does: answers each hint and the offer to skip, picks the second scheme at the
// choice, and steers into each enemy with the keys. With `skipsFilms` it also skips both films.
class FirstLevelDriver {
public:
    FirstLevelDriver(Session& session, Player& person) : _session(session), _person(person) {}

    // Runs until the level has ended, at most `seconds` of game time; false when it has not.
    bool PlayToTheEnd(bool skipsTutorial, bool skipsFilms = false, float seconds = 400);

private:
    void Steer();
    void Hold(Key key, bool held);
    bool TapAny(std::initializer_list<const char*> buttons);

    Session& _session;
    Player& _person;
    bool _held[64] = {};
    float _stuck = 0, _unstick = 0; // s
};

} // namespace gm
