#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/storage/json.h"

namespace gm::levels {

// A road's centre line through points [x, z], as a smooth curve.
struct RoadSpec {
    std::vector<Vec2> Points;
    float Width = 9; // kerb to kerb
    bool Closed = false;
    bool Dashes = true;    // down the middle
    bool Crossings = true; // zebra stripes where it meets another road
    int Line = 0;
};

// A round rise of the ground away from the roads.
struct HillSpec {
    Vec2 At;
    float Radius = 12;
    float Height = 4;
};

struct HeightsSpec {
    float Roll = 1.2f;   // how far the ground rolls up and down, in units
    float Scale = 0.07f; // how many rolls a unit
    float Rim = 7;       // how high the ground rises beyond the outline
    uint32_t Seed = 1;
    std::vector<HillSpec> Hills;
};

// One model of the scenery set put down by hand.
struct PieceSpec {
    std::string Model;
    Vec2 At;
    float Yaw = 0; // degrees
    float Scale = 1;
    std::optional<Vec2> To; // for a row, such as a fence: copies end to end from "at" to here
    int Line = 0;
};

// Dressing spread with a seed: the same file always grows the same trees.
struct ScatterSpec {
    std::vector<std::string> Models;
    int Count = 10;
    uint32_t Seed = 1;
    Vec2 FromRoad{4, 60}; // from a road's edge, nearest and farthest
    Vec2 Size{0.85f, 1.2f};
    int Clump = 1;          // how many grow together around each spot
    bool Outside = false;   // beyond the outline, on the rim
    bool AtCorners = false; // "corners": just outside the rounded kerbs where roads meet
    enum class Facing { Any, Road, Along } Turn = Facing::Any; // "face": "road" or "along" the nearest road
    bool Breakable = false; // "breakable": each stands alone, for cars and blasts to smash, rather than merged
    int Line = 0;
};

// A level as its file gives it. The objects stay as written, for the kinds to read.
struct LevelFile {
    std::string File; // the asset's name, for messages
    std::string Biome;
    std::vector<Vec2> Outline;
    HeightsSpec Heights;
    std::vector<RoadSpec> Roads;
    Vec2 Start;
    float StartYaw = 0;
    std::vector<PieceSpec> Landmarks;
    std::vector<PieceSpec> Scenery;
    std::vector<ScatterSpec> Scatter;
    std::vector<Vec2> Views;                      // where the lab photographs the level in play, besides the start
    std::vector<const Json*> Objects;             // outside the stages, always there
    std::vector<std::vector<const Json*>> Stages; // one list for each stage
    Json Document;

    LevelFile() = default;
    LevelFile(const LevelFile&) = delete; // the object lists point into the document
    LevelFile(LevelFile&&) = default;

    // "levels/1_2.json:14: roads[1]"
    std::string Where(const Json& value, std::string_view path) const;
};

// Throws StartupError naming the file, the line and what is wrong.
LevelFile ParseLevelFile(std::string_view text, std::string file);
LevelFile ReadLevelFile(std::string_view assetName);

} // namespace gm::levels
