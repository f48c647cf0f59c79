#include "gameplay/services/map_ui_concent_form.h"

#include "engine/core/log.h"

namespace gm {

void Map_UI_ConcentForm::Show(Action<> onPress) {
    Unbuilt("Map_UI_ConcentForm::Show");
    if (onPress)
        onPress();
}

void Map_UI_ConcentForm::OnEnable() {
    Unbuilt("Map_UI_ConcentForm::OnEnable");
}

void Map_UI_ConcentForm::OnDisable() {
    Unbuilt("Map_UI_ConcentForm::OnDisable");
}

void Map_UI_ConcentForm::Hide() {
    Unbuilt("Map_UI_ConcentForm::Hide");
}

} // namespace gm
