#pragma once

#include "engine/core/record.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

class ResourceCollectible;

// Drops resources in a level, and counts those collected.
class ResourcesCollectibles_Controller : public Component {
public:
    GM_NESTED_ENUM(Type, none, Turbo, Alloy, Chems, Electronics, Energycell, GoldKey_Box, SilverKey_Box);

    struct Resource {
        Type TypeRes = Type::none;
        float Percent = 0; // a weight
    };

    // Takes the level's drop table, and adopts the pickups that lie in the scene.
    void Init();

    // For a dead car: draws `count` drops.
    void ResourcesSpawn(Vec3 position, int count);
    // For a smashed object: draws one drop, with the level's chance.
    void ResourcesTry(Vec3 position);
    void GetCurrentRes(Vec3 position);
    void GetRes(Vec3 position, const Resource& resource);
    void OnCollect(ResourceCollectible& collectible);

    // The pickups in play.
    RefList<ResourceCollectible>& GetResourceCollectible() { return _resourcesCollectible; }

private:
    Routine AdoptPlaced();

    std::vector<Resource> _resources;
    RefList<ResourceCollectible> _resourcesCollectible;
};

} // namespace gm
