#pragma once

#include "engine/scene/node.h"

// The launch site around the rocket's pad, which stands at the origin: a concrete apron, the service tower, the
// hangar and the tracking station behind, crates and fuel on the apron, and a ring of woods and hills far out.
namespace gm::launch_site {

// Only what stands on the ground, whose top is at the node's origin: the scene brings its own sky and light.
Node& AddLaunchSite(Node& root);

} // namespace gm::launch_site
