#pragma once

// The objects that a level file places by name (docs/level-play.md), with their templates.
namespace gm {

void RegisterLevelObjects();

// level_pickups.cpp: "collectible", "ruby", "gift_box", "rocket_part"
void RegisterLevelPickups();
// level_targets.cpp: "destructible", "moving_target", "sliding_target", "prop", "checkpoint", "finish_button",
// "kill_zone", "secret_place"
void RegisterLevelTargets();
// street_breakables.cpp: "breakable", the crates, barrels, fences and mailboxes that scatter puts by the road
void RegisterStreetBreakables();
// level_finish.cpp: "heliport", "canister", "friend_copter", and the card key that enemies drop
void RegisterLevelFinish();

} // namespace gm
