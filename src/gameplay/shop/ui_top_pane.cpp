#include "gameplay/shop/ui_top_pane.h"

#include "engine/core/log.h"

namespace gm {

void UI_TopPane::ExitPress() {
    Unbuilt("UI_TopPane::ExitPress");
}

} // namespace gm
