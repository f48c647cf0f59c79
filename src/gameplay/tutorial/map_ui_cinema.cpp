#include "gameplay/tutorial/map_ui_cinema.h"

#include "engine/core/log.h"

namespace gm {

void Map_UI_Cinema::Show() {
    Unbuilt("Map_UI_Cinema::Show");
}

void Map_UI_Cinema::Hide(bool /*changeState*/) {
    Unbuilt("Map_UI_Cinema::Hide");
}

} // namespace gm
