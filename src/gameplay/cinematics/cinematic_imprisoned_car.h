#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace gm {

class Animator;

// The freeing of the car that a boss kept.
class Cinematic_ImprisonedCar : public Component {
public:
    Ref<Animator> animator;

    void Init() { Unbuilt("Cinematic_ImprisonedCar::Init"); }
    void SkipCinema() { Unbuilt("Cinematic_ImprisonedCar::SkipCinema"); }

    void PlayCinema(Action<> onEndCinema) {
        Unbuilt("Cinematic_ImprisonedCar::PlayCinema");
        onEndCinema();
    }
};

} // namespace gm
