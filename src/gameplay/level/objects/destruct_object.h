#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

// Breaks once into loose parts.
class DestructObject : public Component {
public:
    RefList<Node> Parts;    // the children of one hidden node
    bool MissionON = false; // counts toward the DestructObject mission
    float TimeToDestroyGOAfterDestruct = 0;
    bool IsFreezedDestruct = false; // cannot break
    bool IsDestructOnEnable = false;

    void Destruct();
    // The parts fly away from the point.
    void Destruct(Vec3 point);
    bool IsDestructed() const { return _isDestructed; }

private:
    void OnStart() override;
    void OnEnable() override;
    void Report();
    void ReleaseParts(Vec3 point);

    bool _isDestructed = false;
};

// The destructibles that the mission arrow points at.
class DestructObjects_Level : public Component {
public:
    // Those that were active at the first call.
    RefList<DestructObject>& GetDestructObjects();

private:
    RefList<DestructObject> _destructObjects;
    bool _isFinded = false;
};

} // namespace gm
