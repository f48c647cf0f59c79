#include "gameplay/tutorial/map_cinema_marker.h"

#include "engine/core/log.h"

namespace gm {

void Map_Cinema_Marker::TryEnableCinema() {
    Unbuilt("Map_Cinema_Marker::TryEnableCinema");
}

} // namespace gm
