#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace gm {

class Animator;

// The film that follows the kidnapping on the map: the view visits the three friends' cars as they are dropped on the
// planet, one after another, and comes back to the player's level. It plays once in a save's life.
class Tutorial_Map_Cinematic : public Component {
public:
    Ref<Animator> CameraAnimator; // "is_ZOOM" brings the view close
    Ref<Animator> CarsAnimation;  // "is_01", "is_02": the second and the third car come down
    Ref<Node> Car1_Transform, Car2_Transform, Car3_Transform; // the view's turns
    Ref<Node> mapCarsGO;                                      // the friends' cars as they stand on the map afterwards
    Ref<Node> mapCarsCinematicGO;                             // the cars as the film drops them

    // False, with the cars put where they stand for good, when there is nothing to show.
    bool TryStartCinema_Cor();
    // The end, or the skip at any step: the cars land, the view and the map come back.
    void SkipAllStates();
    void SetEndStates();
    bool IsPlayingCinema() const { return _isPlayingCinema; }

private:
    void OnCreate() override;
    Routine Scenario();
    Routine Visit(Ref<Node> spot, std::string_view trigger); // no trigger when empty

    RoutineHandle _scenary_Cor;
    bool _isPlayingCinema = false;
};

} // namespace gm
