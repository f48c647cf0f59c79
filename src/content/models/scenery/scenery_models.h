/*
 * Declares the functions that build the scenery models, grouped by the source file that defines
 * them. Each takes the builder by reference, adds its pieces to it and returns nothing, so they
 * share one signature and can be handled alike. A new model needs a declaration here and a
 * definition with the same name and signature in this namespace; a definition whose parameters
 * differ is a separate overload and leaves the declared one undefined.
 */
#pragma once

#include "content/kit/model/builder.h"

// The scenery set's model functions. Levels reach them by name, through catalogue.h.
namespace gm::models::scenery {

// nature.cpp
void LeafyTree(Builder& m);
void DeepTree(Builder& m);
void LimeTree(Builder& m);
void AutumnTree(Builder& m);
void Pine(Builder& m);
void Palm(Builder& m);
void Bush(Builder& m);
void FlowerBush(Builder& m);
void Tuft(Builder& m);
void DryTuft(Builder& m);
void Flowers(Builder& m);
void Rock(Builder& m);
void Boulder(Builder& m);
void Cactus(Builder& m);
void DryShrub(Builder& m);
void Crystals(Builder& m);
void AlienPod(Builder& m);

// buildings.cpp
void CreamHouse(Builder& m);
void PinkHouse(Builder& m);
void BlueHouse(Builder& m);
void Diner(Builder& m);
void Grocery(Builder& m);
void Garage(Builder& m);
void Barn(Builder& m);
void Warehouse(Builder& m);
void Adobe(Builder& m);

// props.cpp
void Barrels(Builder& m);
void Cones(Builder& m);
void Crates(Builder& m);
void HayBales(Builder& m);
void LogPile(Builder& m);
void Tyres(Builder& m);
void Hydrant(Builder& m);
void Lamp(Builder& m);
void Bench(Builder& m);
void Mailbox(Builder& m);
void PicketFence(Builder& m);
// Like PicketFence and Quay, this section is 3 long and centred on the origin, so copies set 3
// apart along X join up.
void RanchFence(Builder& m);
void Barrier(Builder& m);
void Container(Builder& m);
void Quay(Builder& m);
void Bollards(Builder& m);
void Signpost(Builder& m);

// landmarks.cpp
void Windmill(Builder& m);
void Silo(Builder& m);
void WaterTower(Builder& m);
void Lighthouse(Builder& m);
void Crane(Builder& m);
void OilDerrick(Builder& m);
void Mesa(Builder& m);
void AlienSpire(Builder& m);
void SaucerWreck(Builder& m);
void Sawmill(Builder& m);
// alien_land.cpp
void HiveMound(Builder& m);
void Honeycomb(Builder& m);
void GlowShroom(Builder& m);
void SwampReeds(Builder& m);
void AlienDome(Builder& m);
void CrystalSpire(Builder& m);
void SaucerHull(Builder& m);
void AlienEggs(Builder& m);

// snow.cpp
void SnowPine(Builder& m);
void FrostTree(Builder& m);
void SnowBank(Builder& m);
void SnowTuft(Builder& m);
void SnowRock(Builder& m);
// The rim's radius is 4.2, but the drifts around it reach about 4.6 from the centre, so leave that
// much room.
void IcePond(Builder& m);
void Snowman(Builder& m);
void Cabin(Builder& m);
void SkiLodge(Builder& m);
void Dam(Builder& m);
void Igloo(Builder& m);
void MineHead(Builder& m);
void Observatory(Builder& m);
void SkiJump(Builder& m);

// desert_set.cpp
void MineHeadframe(Builder& m);
void Windpump(Builder& m);
void Cliff(Builder& m);
void MineCart(Builder& m);
void Sandstone(Builder& m);
void PricklyPear(Builder& m);
void MarketStall(Builder& m);

} // namespace gm::models::scenery
