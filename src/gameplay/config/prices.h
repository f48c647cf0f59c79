#pragma once

#include "engine/core/record.h"

namespace gm {

// What something costs. Also the base of every equipment level, so a level can be passed untyped as `const Prices&`
// and recognised with dynamic_cast.
struct Prices {
    int Ruby = 100;
    int Alloy = 0;
    int Chems = 0;
    int Energycell = 0;
    int Electronics = 0;

    GM_MEMBERS(Ruby, Alloy, Chems, Energycell, Electronics);

    virtual ~Prices() = default;
};

} // namespace gm
