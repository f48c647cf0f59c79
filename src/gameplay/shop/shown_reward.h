#pragma once

#include <optional>
#include <string_view>

#include "engine/core/record.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

// The presenter shows every reward as one of the gift boxes' kinds. Another configuration's kind is shown as the one of
// its name, or of the other names that the daily bonus gives the keys and the car's upgrade card; none for a kind the
// presenter has no picture for (a box, the shop's "none").
std::optional<GiftBoxesConfig::GiftBox::Reward::Type> ShownNamed(std::string_view name);

template <DescribedEnum Kind>
std::optional<GiftBoxesConfig::GiftBox::Reward::Type> ShownAs(Kind kind) {
    return ShownNamed(EnumName(kind));
}

} // namespace gm
