#pragma once

#include "engine/scene/component.h"

namespace gm {

class Label;
class Picture;

// Shows, over an upgrade card on the stage, which car the card is for: that car's card and its name.
class CardCarProjectorSystem : public Component {
public:
    Ref<Picture> CarCard;
    Ref<Label> Text3DCarName;

    void ShowCarByCarID(int carId);
    void DisableAllCars();
};

} // namespace gm
