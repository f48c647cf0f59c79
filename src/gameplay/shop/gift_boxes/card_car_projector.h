#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Cards_Openner_video;
class Label;

// Shows, over an upgrade card on the stage, which car the card is for: its beam warms up, then projects that car,
// turning, with its name.
class CardCarProjectorSystem : public Component {
public:
    // The projection of one car; its model is put in it the first time it is shown.
    struct CarFolder {
        Ref<Node> Object;
        int CarID = 0;
    };

    std::vector<CarFolder> CarsFolders;
    Ref<Label> Text3DCarName;
    // Pack 0 is the beam warming up, pack 1 the projected car.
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
