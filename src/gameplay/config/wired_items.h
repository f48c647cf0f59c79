#pragma once

namespace gm::wired {

// The items that the rules single out by their id, each named here once. The configuration must keep these ids on the
// items meant; `validate` checks the cars against the ways they are won.

inline constexpr int kStarterCar = 0;          // owned from the first start
inline constexpr int kGunCar = 4;              // fires its main gun where the others bite
inline constexpr int kWheelCar = 10;           // spins its third wheel on the garage stand
inline constexpr int kCardOnlyCars[] = {4, 8}; // a tier's price row shows its cards alone: won by daily bonus, weekly
inline constexpr int kFirstBossCar = 1;        // the gator, caged by the first boss; flies off to the pad
inline constexpr int kSecondBossCar = 9;       // caged by the second boss
inline constexpr int kThirdBossCar = 3;        // caged by the third boss
inline constexpr int kGator = kFirstBossCar;   // a car to drive that is not the starter, for the lab and the tests
inline constexpr int kWeevil = kStarterCar;    // the starter by its name, for the lab and the tests

inline constexpr int kSpiderMine = 5;   // the bomb that is sent at a target
inline constexpr int kReloadingRam = 6; // waits its own reload between runs in the test room
inline constexpr int kBomberDrone = 2;  // drops bombs of its own, and looks for a target again and again
inline constexpr int kFreeFlyingDrones[] = {1, 2, 4, 8}; // fly on their own bodies in the test room

} // namespace gm::wired
