#pragma once

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace gm::models {

// Keeps a car looking alive: it blinks now and then, and waves its tail, feelers or claws.
class CarFidget : public Component {
public:
    CarFidget(const RefList<Node>& lids, const RefList<Node>& swayingParts);

private:
    struct Limb {
        Ref<Node> Part;
        Quat Rest;
    };

    static std::vector<Limb> AtRest(const RefList<Node>& parts);

    void OnStart() override;
    void OnFrame() override;
    void Blink();
    void Sway();

    std::vector<Limb> _lids;
    std::vector<Limb> _swaying;
    RandomStream _whim;
    float _untilBlink = 0; // seconds; negative while the lids are moving
    float _phase = 0;      // radians
};

} // namespace gm::models
