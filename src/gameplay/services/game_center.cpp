#include "gameplay/services/game_center.h"

#include "engine/core/log.h"

namespace gm {

void GameCenter::Init() {
    Unbuilt("GameCenter::Init");
}

void GameCenter::OnAddStars(int) {
    Unbuilt("GameCenter::OnAddStars");
}

} // namespace gm
