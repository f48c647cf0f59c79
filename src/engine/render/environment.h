#pragma once

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

struct Sky {
    enum class Kind {
        Day,   // a gradient with drifting clouds
        Space, // a glow in the middle of the picture, nebulae and stars
    };

    Kind Style = Kind::Day;
    Color High{0.23f, 0.65f, 0.97f, 1}; // overhead; in space, the rim of the picture
    Color Low{0.89f, 0.97f, 1, 1};      // at the horizon; in space, the middle of the picture
    Color Detail{1, 1, 1, 1};           // clouds or nebulae; alpha 0 for none

    static Sky Day() { return {}; }
    static Sky Space() {
        return {Kind::Space, {0.1f, 0.06f, 0.28f, 1}, {0.18f, 0.38f, 0.85f, 1}, {0.68f, 0.22f, 0.85f, 0.5f}};
    }
};

struct Fog {
    Color Tint{0.75f, 0.92f, 1, 1};
    float Start = 30; // distance ahead of the camera
    float End = 90;
    float Density = 0; // how much it covers from End on; 0 is no fog
};

// Dims everything outside an upright cylinder, to stage an interior around one spot.
struct LightPool {
    Vec3 Center;
    float InnerRadius = 0;
    float OuterRadius = 0; // 0 is no pool
    Color Outside{0.62f, 0.58f, 0.78f, 1};
};

enum class AmbientMode {
    Sky, // the shade is brighter on surfaces that face up
    Flat,
};

// The air and light of a place.
struct Atmosphere {
    gm::Sky Sky;
    gm::Fog Fog;
    LightPool Pool;
    Color Ambient{0.54f, 0.58f, 0.8f, 1}; // multiplies colours in the shade
    gm::AmbientMode AmbientMode = AmbientMode::Sky;
    float ShadowDistance = 55;  // ahead of the camera; the less, the sharper the shadows
    float OutlineWidth = 2.3f;  // of a vertex with Outline 1, in pixels of a picture 720 high
    float OutlineDistance = 24; // beyond this, outlines grow thinner
    // Surfaces whose material is SeeThrough fade to a ghost where they stand between the eye and this point, within
    // this radius of it (narrowing toward the eye), so that scenery never hides what the camera follows. 0: no point.
    Vec3 KeptInSight;
    float KeptInSightRadius = 0;
};

// Gives a scene its atmosphere. The one enabled last holds.
class Environment : public PassiveComponent, public Atmosphere {
public:
    // What is being drawn with, for reading and changing. A scene without an Environment has the defaults.
    static Atmosphere& Current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gm
