#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace gm {

struct SnapshotSettings {
    int Width = 256;
    int Height = 256;

    // The camera is placed so that the subject just fits.
    float Yaw = 35;   // degrees round the subject: 0 sees its front (+Z), 90 its right side (+X)
    float Pitch = 22; // degrees above it
    float FieldOfView = 24;
    float Fill = 0.92f;         // the share of the picture's width or height that the subject takes
    std::optional<View> Camera; // a camera of your own, in place of the four above

    Color Background{0, 0, 0, 0};
    float OutlineWidth = 2.3f; // of a vertex with Outline 1, in pixels of this picture
    bool Shadows = true;
};

// A picture of a node and its active descendants alone, in a light of its own. The node itself may be inactive, which
// keeps it out of the scene. In a game that runs without drawing the picture is blank.
Image Snapshot(Node& subject, const SnapshotSettings& settings = {});

// An icon: when the texture is first drawn, `build` fills an inactive node, which is photographed and destroyed.
TexturePtr SnapshotTexture(Builder build, const SnapshotSettings& settings = {});

} // namespace gm
