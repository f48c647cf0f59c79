#pragma once

#include "gameplay/shop/map_premium_shop.h"

// What the garage asks of the bar of counters at the top of the screen.
namespace gm::top_pane {

void RefreshCounters();
void Show(bool slots, bool delayAnim);
void HideKeys();
void TryShowKeys();
void OpenShop(Map_PremiumShop::Sections section);

} // namespace gm::top_pane
