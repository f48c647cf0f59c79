/*
 * Maps a reward kind, or a shop resource translated to one, to its icon.
 */
#include "gameplay/config/icons_resources.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {

const std::string& IconsResources::GetIco(RewardKind type) const {
    if (const Ico* found = FindFirst(Icons, &Ico::Type, type))
        return found->Icon;
    Log::Error("!!! Error IconsResources !!!  type {}", EnumName(type));
    // Needs at least one icon in the list: at(0) throws on an empty one.
    return Icons.at(0).Icon;
}

const std::string& IconsResources::GetIco(PremiumShopConfig::ResourcesTypes type) const {
    using Resource = PremiumShopConfig::ResourcesTypes;
    switch (type) {
    case Resource::Alloy: return GetIco(RewardKind::Alloy);
    case Resource::Chems: return GetIco(RewardKind::Chems);
    case Resource::Electronics: return GetIco(RewardKind::Electronics);
    case Resource::Energycell: return GetIco(RewardKind::Energycell);
    // Any resource without a case above is shown with the ruby icon.
    default: return GetIco(RewardKind::Ruby);
    }
}

} // namespace gm
