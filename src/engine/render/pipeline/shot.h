#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

#include <span>

namespace gm {

// How one picture is taken, be it by a camera or as a snapshot.
struct Shot {
    View Lens;
    const Atmosphere* Air = nullptr;
    std::span<const Light* const> Lights;
    CameraClear Clear = CameraClear::Sky;
    Color Background;
    uint32_t Layers = ~0u;
    float OutlineShare = 0;         // the width of a full outline, as a share of the picture's height; 0 for none
    int ShadowMapSize = 0;          // 0 for no shadows
    float ShadowFloor = -kInfinity; // nothing below this height needs a shadow
    bool CoarseShadows = true;
    // Models whose kSurfaceDetail would cover fewer pixels than this are drawn from their coarse form; 0 for never.
    float FoldedPixels = 0;
    int PixelsHigh = 0; // of the picture
};

} // namespace gm
