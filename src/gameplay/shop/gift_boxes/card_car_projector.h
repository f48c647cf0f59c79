#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Cards_Openner_video;
class Label;
class Picture;

// Shows, over an upgrade card on the stage, which car the card is for: a sealed pack first, which opens to that car's
// card and its name.
class CardCarProjectorSystem : public Component {
public:
    Ref<Picture> CarCard;
    Ref<Label> Text3DCarName;
    // Pack 0 is the sealed pack, pack 1 the open card.
    Ref<Cards_Openner_video> Opener;

    static constexpr std::size_t kSealedPack = 0;
    static constexpr std::size_t kOpenCard = 1;

    void ShowCarByCarID(int carId);
    void DisableAllCars();

private:
    Routine OpenLater();

    RoutineHandle _opening;
};

} // namespace gm
