#pragma once

#include "engine/scene/component.h"

namespace gm {

class CollectibleObject;

// The level's registry of pickups, for the arrow and the car's magnet.
class CollectibleObjects_Level : public Component {
public:
    RefList<CollectibleObject> Collectibles;
    RefList<CollectibleObject> CollectiblesForMagnet; // never hit points, turbo or bombs

    // Registers the pickups that are active now.
    void Init();
    void AddCollectibleObject(Ref<CollectibleObject> obj);
    bool ExistInList(Ref<CollectibleObject> obj) const;
    void AddToMagnetList(Ref<CollectibleObject> obj) { CollectiblesForMagnet.push_back(obj); }
    RefList<CollectibleObject>& GetAllCollectible() { return Collectibles; }
    RefList<CollectibleObject>& GetCollectiblesForCarMagnet() { return CollectiblesForMagnet; }
    void DisableAllCollectiblesObj();
};

} // namespace gm
