/*
 * Keeps two lists of pickups, one for those registered and one for the magnet. Init fills both
 * from the level; AddCollectibleObject adds to the first alone.
 */
#include "gameplay/level/objects/collectible_objects_level.h"

#include "gameplay/level/objects/collectible_object.h"

namespace gm {

void CollectibleObjects_Level::Init() {
    using enum CollectibleObject::Type;
    for (const Ref<CollectibleObject>& pickup : FindComponents<CollectibleObject>()) {
        Collectibles.push_back(pickup);
        // Of the types in the enum, Ruby and none pass this test.
        if (pickup->TypeObj != HP && pickup->TypeObj != Turbo && pickup->TypeObj != Bomb)
            AddToMagnetList(pickup);
    }
}

void CollectibleObjects_Level::AddCollectibleObject(Ref<CollectibleObject> obj) {
    if (!ExistInList(obj))
        Collectibles.push_back(obj);
}

bool CollectibleObjects_Level::ExistInList(Ref<CollectibleObject> obj) const {
    return std::find(Collectibles.begin(), Collectibles.end(), obj) != Collectibles.end();
}

// The lists keep their entries: the pickups are only switched off, and an empty reference is
// passed over.
void CollectibleObjects_Level::DisableAllCollectiblesObj() {
    for (const Ref<CollectibleObject>& pickup : Collectibles) {
        if (pickup)
            pickup->node().SetActive(false);
    }
}

} // namespace gm
