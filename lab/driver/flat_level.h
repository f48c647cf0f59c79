#pragma once

#include "engine/scene/node.h"
#include "gameplay/config/levels_config.h"

namespace gm::lab {

// What the flat level has besides the ground, for trying a level that lacks one of them.
struct FlatLayout {
    bool HasStartPoint = true;
    bool HasGates = true;
};

// A level of flat, walled ground, 80 across, to try the rules on. It takes the place of a level of the campaign for as
// long as the engine runs. The player starts at the origin, facing +Z.
struct FlatLevel {
    static constexpr int kPack = 1;
    static constexpr int kLevel = 2;
    static constexpr Vec3 kGate1{-20, 0, 20};
    static constexpr Vec3 kGate2{30, 0, -20};

    // Past the tutorial, every stage is an endless hunt for 100 enemies, and there are no waves and no drops.
    static void Prepare();
    static LevelsConfig::LevelClass& Config();
    // For every stage. An endless generation goes on after the first mission is done.
    static void SetMissions(std::vector<LevelsConfig::Mission> missions, bool isEndless = false);
    using Layout = FlatLayout;

    // Loads it as the map would. `furnish` adds to the scene, before the navigation mesh is baked.
    static void Load(Builder furnish = nullptr, Layout layout = {});
};

} // namespace gm::lab
