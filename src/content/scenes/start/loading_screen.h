#pragma once

namespace gm {

// The scene "Preloader" and the models that it shows.
void RegisterLoadingScreen();

} // namespace gm
