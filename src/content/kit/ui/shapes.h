#pragma once

namespace gm::ui {

// The polygon sprites, each "shape/" and one of: left, right, up, down, arrow-left, arrow-right, arrow-up, arrow-down,
// plus, cross, check, star, sparkle, burst, tooth, fangs, bolt, ribbon-left, ribbon-right.
void RegisterShapes();

} // namespace gm::ui
