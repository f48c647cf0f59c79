#pragma once

namespace gm {

// The town's six cars, as "Civils/<name>" and as level kinds of the same names. The kind "civil" takes them in turn.
void RegisterCivilCars();

} // namespace gm
