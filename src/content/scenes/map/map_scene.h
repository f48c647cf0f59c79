#pragma once

namespace gm {

// The planet map, "map_v2", and the templates it loads by path.
void RegisterMapScene();

} // namespace gm
