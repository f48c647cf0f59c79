#pragma once

#include "gameplay/config/gift_boxes_config.h"

namespace gm {

// Gives the player one reward of the presenter's kinds. A card goes to car `value`; Ticket and PremiumAccount have
// nothing in the save to give.
void CreditReward(GiftBoxesConfig::GiftBox::Reward::Type type, int count, int value);

// The car whose cards a drawn card reward gives: the first golden box always gives the starting car's.
int CardCarForDrawnReward();

} // namespace gm
