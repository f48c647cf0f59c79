#pragma once

#include "engine/scene/component.h"
#include <string_view>

namespace gm {

class Car;
class Car_Civil;
class Car_Enemy;
class Car_Player;

// The base of what a TrapTrigger reports to. The hooks without a car fire for any collider; `param` tells a trap's
// triggers apart.
class Trap : public Component {
public:
    using Param = std::string_view;

    virtual void OnTriggerStay_TrapAction() {}
    virtual void OnTriggerStay_TrapAction(Collider&) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car_Player&, Param) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car_Enemy&, Param) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car_Civil&, Param) {}
    virtual void OnTriggerStay_TrapAction(Collider&, Car&, Param) {}

    virtual void OnTriggerEnter_TrapAction() {}
    virtual void OnTriggerEnter_TrapAction(Collider&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Player&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Enemy&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Civil&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Player&, Param) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car&) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Enemy&, Param) {}
    virtual void OnTriggerEnter_TrapAction(Collider&, Car_Civil&, Param) {}

    virtual void OnTriggerExit_TrapAction() {}
    virtual void OnTriggerExit_TrapAction(Collider&) {}
};

// The sounds of a trap's stroke and of its return: nodes that play when they are switched on. Both may be missing.
struct StrokeSounds {
    Ref<Node> SoundIn_Obj, SoundOut_Obj;

protected:
    void Silence() const { Switch(false, false); }
    void SoundStroke() const { Switch(true, false); }
    void SoundReturn() const { Switch(false, true); }

private:
    void Switch(bool in, bool out) const;
};

} // namespace gm
