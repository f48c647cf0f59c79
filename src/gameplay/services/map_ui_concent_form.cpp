#include "gameplay/services/map_ui_concent_form.h"

#include "engine/core/log.h"

namespace gm {

void Map_UI_ConcentForm::Show(Action<> onPress) {
    Unbuilt("Map_UI_ConcentForm::Show");
    if (onPress)
        onPress();
}

} // namespace gm
