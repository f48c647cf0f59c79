#pragma once

namespace gm {

// For each of the player's cars: "Cars/<name>" to drive, "Cars/art/<name>" to look at closely, and
// "Cars/map_cars/<name>", whose wheels follow the way it is moved.
void RegisterPlayerCars();

} // namespace gm
