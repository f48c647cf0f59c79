#pragma once

namespace gm::shop_refresh {

// What the screens of the current scene must show after a grant. Each does nothing where its screen is absent.
void HideNewOfferPopUp();
void LogCarOwned(int carId);
void CarOwned(int carId);
void EndPickLockInGarage();
void VipChanged();
void RoadBlockOpened(int blockId);
// The garage's card count and upgrade prices, after a grant or a purchase changed what the player holds.
void GaragePanels();
// The top pane's counters.
void Counters();
// The garage's can-buy and gift-box markers.
void GarageMarkers();

} // namespace gm::shop_refresh
