#pragma once

#include "engine/scene/node.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Garage_UI_Boxes;
class StandRewardsCarsAndEquipments;
struct RewardEntry;

// The presenter's dealings with the scene around it: what it hides, where a car goes, which models it places.
namespace reward_scene {

using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

void HidePanels();
// The garage's gift-box panel goes too, in the garage.
void HideForUnboxing(const Ref<Garage_UI_Boxes>& boxes);
void BoxWon(BoxType type);
// A car, a drone or a won box, on the car stand.
void PutOnStand(const RewardEntry& entry, const Ref<StandRewardsCarsAndEquipments>& stand);
// The box model closed and waiting to burst; returns its animator.
Ref<Animator> PlaceBoxModel(BoxType type, Ref<Node> container);
void LogCarOwnedIfNew(int carId);
// False when the scene changes for the car, so that the presentation is torn down instead of closed.
bool CarTaken(int carId);
// As the stage starts to close, and once it has closed.
void Closing(bool isRewardCar);
void Closed(bool isRewardCar);
void DestroyChildren(Ref<Node> parent);

} // namespace reward_scene
} // namespace gm
