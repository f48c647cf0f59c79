/*
 * Gathers the six separately typed gadgets into one list of base pointers and searches it by id or
 * by garage position.
 */
#include "gameplay/config/gadgets_config.h"

#include "engine/core/log.h"

namespace gm {

std::array<const Gadgets_Config::Gadget*, Gadgets_Config::kCount> Gadgets_Config::GetListAbstractGadgets() const {
    // The order here is fixed and independent of Index. The pointers lead to members of this
    // object, so they last only as long as it does.
    return {&Medikit, &Magnet, &TurboEnforcer, &Bombreplicator, &Powershield, &Speedbooster};
}

const Gadgets_Config::Gadget* Gadgets_Config::GetGadgetByID(int id) const {
    for (const Gadget* gadget : GetListAbstractGadgets()) {
        if (gadget->ID == id)
            return gadget;
    }
    Log::Error("GetGudget Wrong ID {}", id);
    return nullptr;
}

const Gadgets_Config::Gadget* Gadgets_Config::GetGadget_Index(int index) const {
    for (const Gadget* gadget : GetListAbstractGadgets()) {
        if (gadget->Index == index)
            return gadget;
    }
    Log::Error("GetGadget_Index Wrong index {}", index);
    return nullptr;
}

} // namespace gm
