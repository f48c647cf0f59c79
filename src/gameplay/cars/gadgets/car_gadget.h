#pragma once

#include "engine/scene/node.h"

namespace gm {

class Animator;
struct Prices;

// Anything mounted on a car: a gadget in a slot, or one of a pair of rams.
class Car_Gadget : public Component {
public:
    Ref<Animator> ShowAnimator;

    // Builds the template at `path` on the connector. Null, with an error, when it is missing or is no gadget.
    static Ref<Car_Gadget> Mount(std::string_view path, Node& connector);

    // Each kind reads its own type of level record. Null for a level past the last.
    virtual void Init(const Prices* /*objectAbstractUpgrade*/) {}
    virtual void Activate(bool /*activate*/) {}
    // Plays the unfolding, or the folding away.
    void SetShown(bool shown);

protected:
    void OnEnable() override;
};

} // namespace gm
