#pragma once

#include "engine/scene/node.h"

namespace gm {

class Car_Civil;
class Car_Enemy;
class MeshRenderer;
class ResourcesAndCollectible;
class StaticObject;
class Toggle;

// A developer's switches, placed by hand in a level scene with their toggles, to see what each kind of object costs to
// draw. A toggle on shows its kind, off hides it. The lists are taken at the first use and kept, so that what was
// hidden comes back, except the enemies and the outlined models, which come and go in play and are taken anew at
// each switching off.
class TESTOFFOBJETCS : public Component {
public:
    Ref<Toggle> statObj, Bonuses, Enemy, CIvil, outline, outlineStatic, ground;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowStatics(bool on);
    void ShowBonuses(bool on);
    void ShowEnemies(bool on);
    void ShowCivils(bool on);
    void ShowOutlines(bool on);
    void ShowStaticOutlines(bool on);
    void ShowGround(bool on);
    const RefList<StaticObject>& Statics();

    RefList<StaticObject> _statics;
    RefList<ResourcesAndCollectible> _bonuses;
    RefList<Car_Enemy> _enemies;
    RefList<Car_Civil> _civils;
    RefList<MeshRenderer> _outlined;
};

} // namespace gm
