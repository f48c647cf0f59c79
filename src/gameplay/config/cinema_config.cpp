/*
 * Draws a random reward index for a panel and finds films by type; a panel index outside the list
 * throws.
 */
#include "gameplay/config/cinema_config.h"

#include "gameplay/config/lookup.h"

namespace gm {

int CinemaConfig::GetRandomRewardIndex_byPanel(int panelIndex) const {
    return RandomIndex(Panels.at(panelIndex).Rewards);
}

const CinemaConfig::Cinematic* CinemaConfig::GetCinematicByType(CinematicNameType cinematicNameType) const {
    return FindFirst(cinematics, &Cinematic::type, cinematicNameType);
}

} // namespace gm
