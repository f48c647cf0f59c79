/*
 * Defines the title once, for all who include the header.
 */
#include "gameplay/game/game_title.h"

namespace gm {

const char* const kGameTitle = "Grindmaw 3D";

} // namespace gm
