/*
 * Looks up a rocket part by its ID; the first match wins, and callers must check for null after a
 * miss.
 */
#include "gameplay/config/rocket_parts_config.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {

const RocketPartsConfig::Part* RocketPartsConfig::GetPart(int id) const {
    const Part* found = FindFirst(Parts, &Part::ID, id);
    if (!found)
        Log::Error("QOB! ERROR! RocketPartsConfig  wrong ID! {}", id);
    return found;
}

} // namespace gm
