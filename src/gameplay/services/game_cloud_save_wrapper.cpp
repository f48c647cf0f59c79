#include "gameplay/services/game_cloud_save_wrapper.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

GameCloudSaveWrapper& GameCloudSaveWrapper::instance() {
    return PersistentInstance<GameCloudSaveWrapper>("_gameCloudSaveWrapper");
}

void GameCloudSaveWrapper::Init() {
    Unbuilt("GameCloudSaveWrapper::Init");
}

void GameCloudSaveWrapper::SaveGameSave() {
    Unbuilt("GameCloudSaveWrapper::SaveGameSave");
}

} // namespace gm
