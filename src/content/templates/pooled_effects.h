#pragma once

namespace gm {

// The pool's explosions, impacts, and the shocks and flames that follow a car.
void RegisterPooledEffects();

} // namespace gm
