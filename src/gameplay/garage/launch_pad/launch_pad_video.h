#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"

namespace gm {

class Animator;

// The launch pad as the map's rocket-destruction cinematic films it, with the player's car beside it.
class LaunchPad_Controller_forVideo : public SceneSingleton<LaunchPad_Controller_forVideo> {
public:
    Ref<Animator> animator; // "is_ROCKET", "is_SCRAP"
    Ref<Node> camera;
    Ref<Node> placeForPlayerCar;

    // Each ends when its clip's end event has come.
    Routine PlayCinema_RocketDestroy();
    Routine PlayCinema_RocketDestroy_Scrap();
    void AnimEvent_EndCinema_RocketDestroy() { _isEndCinema_RocketDestroy = true; }
    void AnimEvent_EndCinema_RocketDestroy_Scrap() { _isEndCinema_RocketDestroy_Scrap = true; }
    void CreateAndSetCarToPlace(int carId, Node& place);
    bool HasEnded() const { return _isEndCinema_RocketDestroy; }
    bool HasEndedScrap() const { return _isEndCinema_RocketDestroy_Scrap; }

private:
    void OnCreate() override;

    bool _isEndCinema_RocketDestroy = false;
    bool _isEndCinema_RocketDestroy_Scrap = false;
};

} // namespace gm
