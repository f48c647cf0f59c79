#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Drops resources in a level, and counts those collected.
class ResourcesCollectibles_Controller : public Component {
public:
    GM_NESTED_ENUM(Type, none, Turbo, Alloy, Chems, Electronics, Energycell, GoldKey_Box, SilverKey_Box);
};

} // namespace gm
