#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "gameplay/config/prices.h"

namespace gm {

class Animator;
class Car_Player;

// Anything mounted on a car: a gadget in a slot, or one of a pair of rams.
class Car_Gadget : public Component {
public:
    Ref<Animator> ShowAnimator;
    Event<> OnUse; // it has just done its work: for sounds and effects

    // Builds the template at `path` on the connector. Null, with an error, when it is missing or is no gadget.
    static Ref<Car_Gadget> Mount(std::string_view path, Node& connector);

    // Each kind reads its own type of level record. Null for a level past the last.
    virtual void Init(const Prices* /*objectAbstractUpgrade*/) {}
    virtual void Activate(bool activate) { _active = activate; }
    bool IsActivated() const { return _active; }
    // Plays the unfolding, or the folding away.
    void SetShown(bool shown);

protected:
    void OnEnable() override;

    // Null outside a level, where gadgets only show themselves.
    static Ref<Car_Player> PlayerInLevel();

    // How every Init begins: shows the item, and gives its record. Null for none, and with an error for another kind's.
    template <class Upgrade>
    const Upgrade* Unpack(const Prices* record) {
        SetShown(true);
        const auto* upgrade = dynamic_cast<const Upgrade*>(record);
        if (record && !upgrade)
            Log::Error("{} was given another item's upgrade record", Describe());
        return upgrade;
    }

    bool _active = false;
};

} // namespace gm
