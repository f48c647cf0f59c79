#pragma once

#include "engine/scene/component.h"
#include "gameplay/game/pool.h"

namespace gm {

// A level object that is destroyed by being pushed from its place.
class ObjectMoveToDestroy : public Component {
public:
    Pool::Bomb BombTypeBoom = Pool::Bomb::none; // the bomb it explodes as
};

} // namespace gm
