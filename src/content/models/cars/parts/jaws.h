#pragma once

#include "content/kit/model/builder.h"

#include <optional>

namespace gm::models::cars {

struct ToothRow {
    int Count = 9; // in the upper jaw; the lower has one fewer, set in the gaps
    float Length = 0.48f;
    float Plumpness = 0.36f; // radius over length
    int Fang = -1;           // this tooth from the middle of the upper row, on each side, is longer
    bool Square = false;
};

struct MouthColors {
    Color Inside = kMouth;
    Color Gum = kGum;
    Color Tongue = Color::Hex(0xFF6F8E);
    Color Teeth = kTooth;
};

// One half of a mouth. It runs along +Z from the hinge.
struct Jaw {
    Color Skin;
    std::optional<Color> Lip; // a darker shade of the skin if not given
    float Height = 0.5f;      // at the hinge
    float TipHeight = 0.4f;
    float Gape = 10;              // degrees from level, at rest
    ModelFunction Trim = nullptr; // what rides on it, drawn from the hinge: eyes, horns, tusks
};

struct Jaws {
    Vec3 Hinge;
    float Length = 0; // 0 for a car that does not bite
    float HalfWidth = 1;
    float TipHalfWidth = 0.85f;
    float Straight = 0.6f;       // the share of the length before the nose starts to round off
    float NoseSquareness = 2.6f; // seen from above: 1 is a point, 2 round, 6 nearly square
    float Squareness = 3.2f;     // likewise, seen from ahead
    float Underbite = 1;         // the lower jaw's length over the upper's
    Jaw Upper;
    Jaw Lower;
    ToothRow Teeth;
    MouthColors Mouth;
    bool Bolted = true; // machines show their hinge; aliens do not
};

void DrawJaws(Builder& m, const Jaws& jaws);

} // namespace gm::models::cars
