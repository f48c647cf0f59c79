#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "lab/driver/session.h"

namespace gm::lab {

using ComponentVisit = std::function<void(const Component&)>;

// Calls `visit` for every component that the game places: those of every scene and every template, each built without
// waking, so that nothing of it plays; then those that code adds as the game runs, on the map, in the garage and in a
// level once play has begun. A component may be visited more than once.
void ForEachPlaced(Session& session, const ComponentVisit& visit);

} // namespace gm::lab
