#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car_Enemy;

// Brings the level's enemies into play, and keeps the registry of those alive.
class EnemyGenerator : public Component {
public:
    RefList<Car_Enemy>& GetAllEnemies() { return _allEnemies; }

private:
    RefList<Car_Enemy> _allEnemies;
};

} // namespace gm
