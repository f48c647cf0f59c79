#include "gameplay/shop/map_ui_unclock_level_offer.h"

#include "engine/core/log.h"

namespace gm {

void Map_UI_UnclockLevelOffer::ReInit(int /*lockedBlockId*/) {
    Unbuilt("Map_UI_UnclockLevelOffer::ReInit");
}

void Map_UI_UnclockLevelOffer::TryShow() {
    Unbuilt("Map_UI_UnclockLevelOffer::TryShow");
}

void Map_UI_UnclockLevelOffer::Hide() {
    Unbuilt("Map_UI_UnclockLevelOffer::Hide");
}

} // namespace gm
