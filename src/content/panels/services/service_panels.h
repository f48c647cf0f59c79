#pragma once

#include "engine/scene/component.h"

namespace gm {

class Map_UI_ConcentForm;

// The panels of the outside services: the consent form, the no-video panel, the cloud panel, and the cards that the
// local services put up (house videos, toasts, the rate-us prompt, achievements and leaderboards).
void RegisterServicePanels();

// The consent form on `root`, inactive until it is shown.
Ref<Map_UI_ConcentForm> BuildConsentForm(Node& root);

} // namespace gm
