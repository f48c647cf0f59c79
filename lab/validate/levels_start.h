#pragma once

#include "lab/driver/campaign_outfit.h"
#include "lab/driver/session.h"

namespace gm::lab {

// Loads the stage as the campaign reaches it and logs an error for each pickup that the car takes where it stands
// parked on the start, before play begins.
void CheckStartClear(Session& session, const CampaignStage& stage);

} // namespace gm::lab
