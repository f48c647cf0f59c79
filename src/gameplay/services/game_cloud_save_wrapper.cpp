#include "gameplay/services/game_cloud_save_wrapper.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

GameCloudSaveWrapper& GameCloudSaveWrapper::instance() {
    return PersistentInstance<GameCloudSaveWrapper>("_gameCloudSaveWrapper");
}

void GameCloudSaveWrapper::SaveGameSave() {
    Unbuilt("GameCloudSaveWrapper::SaveGameSave");
}

void GameCloudSaveWrapper::LoadGameSaves(AfterLoad, Ref<Node>) {
    Unbuilt("GameCloudSaveWrapper::LoadGameSaves");
}

} // namespace gm
