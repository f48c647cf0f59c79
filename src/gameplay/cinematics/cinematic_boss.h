#pragma once

#include "gameplay/cinematics/cinematic.h"

namespace gm {

class Collider;
class SoundListener;

// A cinematic of a boss, played inside its level, with the player's own car acting in it.
class CinematicBoss : public Cinematic {
public:
    Ref<Node> cameraCinematic;
    Ref<SoundListener> studioListener; // the film's own ear, for when it is watched alone
    Ref<Node> placeForPlayerCar;

    // Hands the level's ear to the film's camera.
    virtual void Activate();
    void StopCinema() { _isEndCinematic = true; }
    void OnCinematicEnd() override;

protected:
    void OnStart() override;

    Ref<Node> _parantStudioListenerOld;
};

class Cinematic_Boss_Intro : public CinematicBoss {};

// The first boss rolls in behind a heap of scrap; a wall keeps the fight out of the scrap once the film is gone.
class Cinematic_Boss_Intro_01 : public Cinematic_Boss_Intro {
public:
    Ref<Collider> colliderWall_FromDropScraps;

    void OnCinematicEnd() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RaiseWall();
};

class Cinematic_Boss_Intro_02 : public Cinematic_Boss_Intro {};

// Hidden until the level calls for it.
class Cinematic_Boss_Defeat : public CinematicBoss {
public:
    void Activate() override;

private:
    void OnCreate() override;
};

// Places a model of a car, by its art-only template, at the holder's origin. Null for an unknown car.
Ref<Node> PlaceCarModel(int carId, Node& place);

} // namespace gm
