#pragma once

namespace gm {

// Drops from the save's offer events what would break the shop, whichever file they came from: an event whose
// target is below 1, and offers the configuration has no contents for. An event left with no offer goes too.
void DropUnsoundOfferEvents();

} // namespace gm
