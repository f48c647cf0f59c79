#pragma once

#include "engine/core/record.h"

namespace gm {

// Answers questions about an item of equipment, whichever configuration and record hold it.
class Gadgets_GetInfos {
public:
    GM_NESTED_ENUM(Types, none, Gadgets, Rams, Turrets, Drones, Bombs, Cars);
};

} // namespace gm
