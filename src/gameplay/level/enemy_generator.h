#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;
class Car_Enemy;

// Brings the level's enemies into play, and keeps the registry of those alive.
class EnemyGenerator : public Component {
public:
    RefList<Car_Enemy>& GetAllEnemies() { return _allEnemies; }
    bool TryGetCarEnemyByInstanceID(int instanceID, Ref<Car>& car) const;
    void SetDecelerating(bool on, float deltaSpeed);

private:
    RefList<Car_Enemy> _allEnemies;
};

} // namespace gm
