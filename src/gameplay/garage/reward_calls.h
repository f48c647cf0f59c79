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
// As the stage starts to close: once the tutorial is past its first gift box, the screen under the stage is left, and
// opened again afresh once the stage has gone.
void ReopenCategoryAfterTheStage();
void RefreshLaunchPad();

} // namespace gm::garage_reward
