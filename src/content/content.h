#pragma once

namespace gm {

// Tells the running engine about every scene, template, sound and icon of the game. It builds none of them yet, so it
// is cheap.
void RegisterContent();

} // namespace gm
