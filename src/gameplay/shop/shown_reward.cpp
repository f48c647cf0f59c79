/*
 * Finds the presenter's kind for a name: the three aliases are compared first, then the name is
 * parsed as one of the enum's own, which may yield nothing.
 */
#include "gameplay/shop/shown_reward.h"

namespace gm {

std::optional<GiftBoxesConfig::GiftBox::Reward::Type> ShownNamed(std::string_view name) {
    using Shown = GiftBoxesConfig::GiftBox::Reward::Type;
    constexpr std::pair<std::string_view, Shown> kOtherNames[] = {
        {"Key_Golden", Shown::GoldenKeys},
        {"Key_Silver", Shown::SilverKeys},
        {"TicketUpgrade_Car", Shown::Card_UPG_Car},
    };
    for (const auto& [other, shown] : kOtherNames)
        if (other == name)
            return shown;
    return ParseEnum<Shown>(name);
}

} // namespace gm
