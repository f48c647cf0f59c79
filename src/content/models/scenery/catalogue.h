#pragma once

#include <span>
#include <string_view>

#include "content/kit/model/model.h"

namespace gm::models::scenery {

// What stops a car at a piece of scenery.
enum class Body {
    None,  // grass, flowers, low props: cars drive through or over them
    Trunk, // a slim post at the foot
    Block, // the model's footprint, up to a wall's height
};

enum class Family { Plant, Dressing, Prop, Fence, Building, Landmark };

// A model of the scenery set as levels name it: {"model": "barn", "at": [20, -14], "yaw": 30}
struct Piece {
    std::string_view Name;
    ModelFunction Draw;
    Family Kind;
    Body Stops;
    float Radius; // scattered things keep this far from its foot
};

std::span<const Piece> Pieces();
const Piece* FindPiece(std::string_view name);
// Drawn with the scenery's outline, built on first use and shared by every copy.
const Model& ModelOf(const Piece& piece);

} // namespace gm::models::scenery
