#pragma once

#include "gameplay/cinematics/cinematic.h"

namespace gm {

// A cinematic of a boss, played inside its level.
class CinematicBoss : public Cinematic {
public:
    virtual void Activate() { Unbuilt("CinematicBoss::Activate"); }
    void StopCinema() { _isEndCinematic = true; }
};

class Cinematic_Boss_Intro : public CinematicBoss {};
class Cinematic_Boss_Defeat : public CinematicBoss {};

} // namespace gm
