/*
 * Ties the names that levels use to the functions that draw the scenery, and turns a table entry
 * into a finished model. One constant table holds all of it: Pieces shows it whole, FindPiece
 * looks a name up in it, and ModelOf takes an entry and has its model built under a key made from
 * the name. A caller with a name goes through FindPiece first and must deal with null before
 * calling ModelOf, which takes a reference. The table is not changed at run time, so spans and
 * pointers into it stay good for the whole run.
 */
#include "content/models/scenery/catalogue.h"

#include <map>
#include <string>

#include "content/models/scenery/scenery_models.h"

namespace gm::models::scenery {
namespace {

// The outline weight a piece starts with, unless its draw function sets another.
constexpr float kSceneryInk = 0.8f;

using enum Family;
using enum Body;

// The columns are those of Piece: name, draw function, family, what stops a car, and radius. Names
// must be unique, since lookup stops at the first match and the model's key is made from the name.
// Body and radius are independent: ice_pond keeps 4.4 clear yet stops nothing, while lamp keeps
// 0.6 and stops a car as a Trunk. The enumerators are brought into this scope, so a draw function
// called Fence or Block would be hidden by them here.
constexpr Piece kPieces[] = {
    {"tree", LeafyTree, Plant, Trunk, 1.6f},
    {"tree_deep", DeepTree, Plant, Trunk, 1.6f},
    {"tree_lime", LimeTree, Plant, Trunk, 1.6f},
    {"tree_autumn", AutumnTree, Plant, Trunk, 1.6f},
    {"pine", Pine, Plant, Trunk, 1.1f},
    {"palm", Palm, Plant, Trunk, 1.2f},
    {"bush", Bush, Plant, None, 1.1f},
    {"flower_bush", FlowerBush, Plant, None, 1.1f},
    {"cactus", Cactus, Plant, Trunk, 0.9f},
    {"dry_shrub", DryShrub, Plant, None, 0.7f},
    {"crystals", Crystals, Plant, None, 0.9f},
    {"alien_pod", AlienPod, Plant, Trunk, 1},
    {"tuft", Tuft, Dressing, None, 0.3f},
    {"dry_tuft", DryTuft, Dressing, None, 0.3f},
    {"flowers", Flowers, Dressing, None, 0.4f},
    {"rock", Rock, Dressing, None, 0.9f},
    {"boulder", Boulder, Prop, Block, 1.8f},
    {"barrels", Barrels, Prop, None, 1.2f},
    {"cones", Cones, Prop, None, 0.9f},
    {"crates", Crates, Prop, None, 1.2f},
    {"hay_bales", HayBales, Prop, None, 1.4f},
    {"log_pile", LogPile, Prop, Block, 1.6f},
    {"tyres", Tyres, Prop, None, 1.1f},
    {"hydrant", Hydrant, Prop, None, 0.5f},
    {"lamp", Lamp, Prop, Trunk, 0.6f},
    {"bench", Bench, Prop, None, 1},
    {"mailbox", Mailbox, Prop, None, 0.5f},
    {"bollards", Bollards, Prop, None, 1.2f},
    {"signpost", Signpost, Prop, Trunk, 0.8f},
    {"container", Container, Prop, Block, 2.4f},
    {"picket_fence", PicketFence, Fence, None, 1.45f},
    {"ranch_fence", RanchFence, Fence, None, 1.5f},
    {"barrier", Barrier, Fence, None, 1.25f},
    {"quay", Quay, Fence, None, 1.5f},
    {"house_cream", CreamHouse, Building, Block, 2.8f},
    {"house_pink", PinkHouse, Building, Block, 2.8f},
    {"house_blue", BlueHouse, Building, Block, 2.8f},
    {"diner", Diner, Building, Block, 3.4f},
    {"grocery", Grocery, Building, Block, 3},
    {"garage", Garage, Building, Block, 3.2f},
    {"barn", Barn, Building, Block, 3.4f},
    {"warehouse", Warehouse, Building, Block, 4.2f},
    {"adobe", Adobe, Building, Block, 2.8f},
    {"windmill", Windmill, Landmark, Block, 2.4f},
    {"silo", Silo, Landmark, Block, 1.8f},
    {"water_tower", WaterTower, Landmark, Block, 2.4f},
    {"lighthouse", Lighthouse, Landmark, Block, 2.2f},
    {"crane", Crane, Landmark, Block, 2.4f},
    {"oil_derrick", OilDerrick, Landmark, Block, 2.4f},
    {"mesa", Mesa, Landmark, Block, 5},
    {"alien_spire", AlienSpire, Landmark, Block, 2.8f},
    {"saucer_wreck", SaucerWreck, Landmark, Block, 3.2f},
    {"sawmill", Sawmill, Landmark, Block, 4.2f},
    {"snow_pine", SnowPine, Plant, Trunk, 1.1f},
    {"frost_tree", FrostTree, Plant, Trunk, 1.3f},
    {"snow_bank", SnowBank, Dressing, None, 1.2f},
    {"snow_tuft", SnowTuft, Dressing, None, 0.3f},
    {"snow_rock", SnowRock, Dressing, None, 0.9f},
    {"ice_pond", IcePond, Prop, None, 4.4f},
    {"snowman", Snowman, Prop, None, 0.7f},
    {"cabin", Cabin, Building, Block, 2.8f},
    {"igloo", Igloo, Building, Block, 2.2f},
    {"ski_lodge", SkiLodge, Landmark, Block, 5},
    {"dam", Dam, Landmark, Block, 8},
    {"mine_head", MineHead, Landmark, Block, 3.2f},
    {"observatory", Observatory, Landmark, Block, 3.4f},
    {"ski_jump", SkiJump, Landmark, Block, 5},
    {"mine_headframe", MineHeadframe, Landmark, Block, 2.6f},
    {"windpump", Windpump, Landmark, Trunk, 1.8f},
    {"cliff", Cliff, Landmark, Block, 3.4f},
    {"mine_cart", MineCart, Prop, None, 1.3f},
    {"market_stall", MarketStall, Building, Block, 1.6f},
    {"hive_mound", HiveMound, Landmark, Block, 3.4f},
    {"honeycomb", Honeycomb, Prop, None, 1},
    {"glow_shroom", GlowShroom, Plant, Trunk, 0.9f},
    {"swamp_reeds", SwampReeds, Dressing, None, 0.4f},
    {"alien_dome", AlienDome, Building, Block, 2.6f},
    {"crystal_spire", CrystalSpire, Landmark, Block, 2.8f},
    {"saucer_hull", SaucerHull, Prop, Block, 1.8f},
    {"alien_eggs", AlienEggs, Prop, None, 0.8f},
    {"sandstone", Sandstone, Dressing, None, 0.9f},
    {"prickly_pear", PricklyPear, Dressing, None, 0.9f},
};

} // namespace

std::span<const Piece> Pieces() {
    return kPieces;
}

// Walks the table in order and wants an exact match, case included. An unknown or empty name gives
// null. The result points into the table, so the caller does not own it.
const Piece* FindPiece(std::string_view name) {
    for (const Piece& piece : kPieces) {
        if (piece.Name == name)
            return &piece;
    }
    return nullptr;
}

const Model& ModelOf(const Piece& piece) {
    // Copied out so that the lambda holds the function itself and no reference to the caller's
    // Piece.
    const ModelFunction draw = piece.Draw;
    return Model::Named(fmt::format("scenery/{}", piece.Name), [draw](Builder& m) {
        // Has to come before draw, so that a piece can put its own value in place of this one:
        // Tuft goes down to 0.45.
        m.finish().Ink = kSceneryInk;
        draw(m);
    });
}

} // namespace gm::models::scenery
