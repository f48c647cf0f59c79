#pragma once

namespace gm::shop_refresh {

// What the screens of the current scene must show after a grant. Each does nothing where its screen is absent.
void HideNewOfferPopUp();
void LogCarOwned(int carId);
void CarOwned(int carId);
void EndPickLockInGarage();
void VipChanged();
void RoadBlockOpened(int blockId);

} // namespace gm::shop_refresh
