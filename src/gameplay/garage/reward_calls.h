#pragma once

// What the reward presenter asks of the garage and the launch pad around a presentation. Each does nothing outside
// its scene.
namespace gm::garage_reward {

// The garage's panels make way for the presenter's stage.
void HidePanels();
void HideBoxes();
// A car taken on the stage is pressed in the car list, or made current when the list shows it already.
void CarTaken(int carId);
// After the stage closes, the garage's category row comes back and the screen that was open shows again.
void Closed(bool isRewardCar);
void RefreshLaunchPad();

} // namespace gm::garage_reward
