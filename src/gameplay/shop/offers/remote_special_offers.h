#pragma once

#include "engine/storage/json.h"

namespace gm {

// Reads the remote special-offers file into the save's cached offers and offer events. Entries that would break the
// shop are left out: an unknown offer, one that the configuration has no contents for, an event whose target is
// below 1. Returns false, changing nothing, for a document of the wrong shape.
bool ApplyRemoteSpecialOffers(const Json& document);

// The events of the configuration, for when the remote file cannot be had.
void ApplyConfiguredOfferEvents();

} // namespace gm
