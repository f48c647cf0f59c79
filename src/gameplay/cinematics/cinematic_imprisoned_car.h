#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace gm {

class Animator;

// At the end of a boss level, the car that the boss kept breaks out of its cage. The gator goes on to fly off to the
// launch pad in a second part.
class Cinematic_ImprisonedCar : public Component {
public:
    Ref<Node> placeForPlayerCar;
    Ref<Node> placeForImprisonedCar;
    Ref<Animator> animator;

    // Places both cars, or removes the film when the level's boss is dead already.
    void Init();
    void PlayCinema(Action<> onEndCinema);
    void SkipCinema();
    Ref<Node> CreateAndSetCarToPlace(int carId, Node& place);

    // Animation events.
    void AnimEvent_EndCinema();
    void AnimEvent_StartCinema2();
    void AnimEvent_EndCinema2();
    void PlayCinemaGatorRocket();
    void EnableGO() { node().SetActive(true); }

    int NeedUnlockCarId() const { return _needUnlockCarId; }

private:
    void OnCreate() override;
    void EndCinema();
    void HideFreedCar();

    int _needUnlockCarId = -1;
    bool _isUnlockedGator = false;
    Action<> _onEndCinema;
    Ref<Node> _carPlayerGO;
    Ref<Node> _carImprisonedCar;
};

} // namespace gm
