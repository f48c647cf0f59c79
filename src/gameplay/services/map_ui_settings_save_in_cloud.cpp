#include "gameplay/services/map_ui_settings_save_in_cloud.h"

namespace gm {

void Map_UI_Settings_SaveInCloud::OnEnable() {
    Unbuilt("Map_UI_Settings_SaveInCloud::OnEnable");
}

void Map_UI_Settings_SaveInCloud::OnDisable() {
    Unbuilt("Map_UI_Settings_SaveInCloud::OnDisable");
}

void Map_UI_Settings_SaveInCloud::ShowWindow(const GameCloudSaveWrapper::CloudProgress&, DateTime) {
    Unbuilt("Map_UI_Settings_SaveInCloud::ShowWindow");
}

} // namespace gm
